// The print dialog proposes its PDF file in the user's documents, never in
// the current folder (the installation folder, where the programs run).

#include "platform/entorno.h"
#include "platform/ui/impresion.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DialogoImpresion, proposesThePdfInTheDocumentsFolderOrTheHome) {
    const QByteArray homeAntes = qgetenv("HOME");
    const QByteArray configAntes = qgetenv("XDG_CONFIG_HOME");
    const QString carpetaAntes = QDir::currentPath();
    const struct {
        const char* caso;
        bool documentos;
    } casos[] = {{"with Documents", true}, {"without", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir casa;
        ASSERT_TRUE(QDir(casa.path()).mkpath(QStringLiteral("Sendalia9_10")));
        if (c.documentos) {
            ASSERT_TRUE(QDir(casa.path()).mkpath(QStringLiteral("Documents")));
        }
        qputenv("HOME", QFile::encodeName(casa.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
        // The programs run in their installation folder.
        ASSERT_TRUE(QDir::setCurrent(casa.filePath(QStringLiteral("Sendalia9_10"))));

        QString propuesto = QStringLiteral("<sin caja de fichero>");
        plataforma::entorno().modal = [&propuesto](QDialog& d) {
            d.show();
            if (auto* f = d.findChild<QLineEdit*>(QStringLiteral("filename")))
                propuesto = f->text();
            d.hide();
            return int(QDialog::Rejected);
        };
        QPrinter impresora;
        EXPECT_FALSE(plataforma::dialogoImpresion(impresora));
        plataforma::entorno().modal = nullptr;
        EXPECT_EQ(propuesto, casa.filePath(c.documentos ? QStringLiteral("Documents/print.pdf")
                                                        : QStringLiteral("print.pdf")));
    }
    QDir::setCurrent(carpetaAntes);
    qputenv("HOME", homeAntes);
    qputenv("XDG_CONFIG_HOME", configAntes);
}
