#pragma once
// The question dialog of the main program: yes/no questions, the student's
// name, one-button notices and the choice between two print formats. One
// instance is created at start and reused; callers set its labels and
// panels, show it modally (through plataforma::ejecutarModal) and read the
// result: 6 yes, 2 no.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TForm4 final : public QDialog {
    Q_OBJECT
public:
    static constexpr int Si = 6;
    static constexpr int No = 2;

    explicit TForm4(QWidget* padre = nullptr);

    // Captions from the text slots, colours, the centre's name as caption.
    void FormCreate();
    // Shows the dialog modally; returns 6 or 2.
    int ShowModal();

    // The four uses, each setting what it needs first.
    bool PreguntaSiNo(const QString& pregunta);
    // Name entry: true on yes; the name is EditNombre's text.
    bool PideNombre(const QString& peticion, const QString& nombreConocido);
    void Aviso(const QString& linea1, const QString& linea2);
    // Print choice: 0 cancelled, 1 the first format, 2 the fuller one. The
    // panel is hidden again afterwards, as callers do.
    int EligeFormato();

    void done(int r) override;
    void reject() override;

    QLabel* LabelNombre = nullptr;
    QLabel* LabelNombre2 = nullptr;
    QLineEdit* EditNombre = nullptr;
    QPushButton* ShadowSi = nullptr;
    QPushButton* ShadowNo = nullptr;
    QWidget* PanelImprimir = nullptr;
    QRadioButton* Radio1 = nullptr;
    QRadioButton* Radio2 = nullptr;
    QPushButton* botImprimir = nullptr;
    QPushButton* botcerImp = nullptr;

private:
    void FormClose();
};
