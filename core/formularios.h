#pragma once
// The program's screens, each held in its form variable for the whole run
// (set by the program entry as it creates them; null before).

class Tform0;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFormCat;

extern Tform0* Form0;
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm5* Form5;
extern TForm6* Form6;
extern TFIniPro* FIniPro;
extern TCertifica* Certifica;
extern Tprofe* profe;
extern TFormCat* FormCat;

// Shows the main screen, or the assistant when the student came through
// it: where every back button that leaves a screen goes.
void VuelveAlMenu();

class TBienvenida;
// The splash window while the screens are created; closed (and null) once
// the main screen shows.
extern TBienvenida* Bienvenida;
void CierraBienvenida();
