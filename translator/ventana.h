#pragma once
// The translation editor's window (`TForm1`): the language buttons, the
// file list of the chosen language's folder and the grid `reja` with each
// line's number, its Spanish text and its translation. Reading, writing
// and the line table are `traductor::` logic; this window shows the tables
// and takes the grid's edits back into them.

#include "translator/traduccion.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class DelegadoReja;

namespace ui {
class Servicios;
}

class TForm1 final : public QWidget {
public:
    explicit TForm1(ui::Servicios& servicios, QWidget* padre = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Handlers.
    void FormCreate();
    bool FormCloseQuery();
    void BotEusClick();
    void BotGalClick();
    void BotCatClick();
    void FileListBox1DblClick();
    void rejaGetEditText();
    void rejaKeyUp(int tecla);
    void BotGuardarClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void Button1Click();
    void BitBtn2Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    void OfreceResolucion();
    void eligeIdioma(const char* carpeta, QPushButton* elegido);
    // `suma` (when given) takes the digest of what was read.
    bool LeerFichero(const QString& ruta, traductor::Lineas& tabla, QByteArray* suma = nullptr);
    bool GrabarFichero(const QString& ruta, const traductor::Lineas& tabla);
    void AjustaSegunFichero(const QString& nombre);
    bool ExisteNombreExacto(const QString& carpeta, const QString& nombre) const;
    // A file that could not be read leaves nothing to save over it.
    void vaciaReja();
    // Row `fila` with its cells: number and Spanish text read-only. Cells
    // made here take `textos` (Spanish, translation) before they enter the
    // grid: one change signal per cell less when a whole file is shown.
    void ponFila(int fila, const std::array<QString, 2>& textos = {});
    void llenaColumna(int columna, const traductor::Lineas& tabla);
    // The open cell editor's text into its cell, then the translation
    // column into `TablaTraducida`; false when a cell holds a character
    // the files cannot (already told).
    bool tomaEdiciones();
    void rechazaCaracter(const QString& caracter);

    ui::Servicios& servicios_;

    QString CarpetaPrograma;
    QString RutaTraduccion;
    traductor::Lineas TablaCastellano;
    traductor::Lineas TablaTraducida;
    // What the translation file held when read or last saved here.
    QByteArray sumaLeida_;
    bool Modificado = false;
    bool PrimerIdioma = true;
    bool FuenteFija = true;
    bool guardable_ = false;
    int FicherosAbiertos = 0;
    int AnchoColumnaTraduccion = 0;

    QWidget* Panel1 = nullptr;
    QPushButton* BotEus = nullptr;
    QPushButton* BotGal = nullptr;
    QPushButton* BotCat = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BotGuardar = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QTableWidget* reja = nullptr;
    DelegadoReja* delegado_ = nullptr;
    QWidget* PanelFicheros = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QLabel* LabelOjo = nullptr;
};
