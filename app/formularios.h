#pragma once
// The program's screens, each held in its form variable for the whole run
// (set as start-up creates them; null before). Only the program's entry
// knows them all.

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

struct Formularios {
    Tform0* Form0 = nullptr;
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TFIniPro* FIniPro = nullptr;
    TCertifica* Certifica = nullptr;
    Tprofe* profe = nullptr;
    TFormCat* FormCat = nullptr;

    // No screen but the main one shows at start. Start-up marks the others
    // pending in its order, loading there whatever files they read, and
    // each window is made when it is first asked for.
    bool Form1Pendiente = false;
    bool Form2Pendiente = false;
    bool Form3Pendiente = false;
    bool Form4Pendiente = false;
    bool Form5Pendiente = false;
    bool Form6Pendiente = false;
    bool FIniProPendiente = false;
    bool CertificaPendiente = false;
    bool profePendiente = false;
    bool FormCatPendiente = false;
    TForm1* Explorador();
    TForm2* Itinerarios();
    TForm3* FPGradoMedio();
    TForm4* Pregunta();
    TForm5* Asistente();
    TForm6* Pasarela();
    TFIniPro* IniPro();
    TCertifica* Certificados();
    Tprofe* Profesiones();
    TFormCat* Catalogo();

    // Forgets every screen (tests create and drop their own).
    void Reinicia() { *this = Formularios{}; }
};

// The one set of form variables.
Formularios& Pantallas();
