// End to end: a small self-extracting installer is packed from the real
// `colocador` program with the packaging script, then installed through the
// window and the real archive reader, and the installed main program is
// started through its desktop shortcut.
#include "tests/installer/imprimir.h"
#include "tests/installer/ventana.h"

#include "installer/extractorzip.h"
#include "installer/zip/zfdialogos.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace colocador;
using prueba::grabador;

namespace {

class DialogosArchivoGuionados final : public zf::DialogosZF {
public:
    Boton confirmar(const QString& texto, const std::vector<Boton>&) override {
        textos.push_back(texto);
        if (respuestas.empty())
            return Ninguno;
        const Boton b = respuestas.front();
        respuestas.erase(respuestas.begin());
        return b;
    }
    std::optional<QString> pedirTexto(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::vector<Boton> respuestas;
    QStringList textos;
};

int ejecutar(const QString& programa, const QStringList& args, QString* salida = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    if (!p.waitForFinished(120000))
        return -1;
    if (salida)
        *salida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void escribir(const QString& ruta, const QByteArray& bytes,
              QFileDevice::Permissions permisos = {}) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(bytes);
    f.close();
    if (permisos)
        f.setPermissions(permisos);
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `raiz`, relative path -> bytes.
std::map<QString, QByteArray> arbol(const QString& raiz) {
    std::map<QString, QByteArray> r;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        r[QDir(raiz).relativeFilePath(f)] = leer(f);
    }
    return r;
}

const QFileDevice::Permissions kEjecutable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A small suite: a stand-in main program, data files with CR LF and 8-bit
// bytes, a language folder, and one larger file that deflates.
class Paquete : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        trabajo_ = new QTemporaryDir;
        const QString origen = trabajo_->filePath(QStringLiteral("origen"));
        escribir(origen + QStringLiteral("/sendalia9_10"),
                 "#!/bin/sh\n{ pwd; printf '%s\\n' \"$0\" \"$#\"; } > \"$SENDALIA_INFORME\"\n",
                 kEjecutable);
        escribir(origen + QStringLiteral("/textos"), "Bienvenido a Sendalia\r\nA\xF1o 2009\r\n");
        escribir(origen + QStringLiteral("/catVal/textos"), "Benvingut\r\n");
        escribir(origen + QStringLiteral("/galego/textos"), "Benvido\r\n");
        escribir(origen + QStringLiteral("/sendalia.ini"), "CodigoIdioma=0\r\nLetraTema=H\r\n");
        escribir(origen + QStringLiteral("/sendalia.png"), "\x89PNG\r\n\x1a\n");
        QByteArray grande;
        for (int i = 0; i < 20000; ++i)
            grande += QByteArray::number(i * 7919 % 1000) + "\r\n";
        escribir(origen + QStringLiteral("/CARRERA"), grande);
        // Bytes that do not compress, to corrupt in one test.
        QByteArray azar;
        quint32 x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1103515245u + 12345u;
            azar += static_cast<char>(x >> 24);
        }
        escribir(origen + QStringLiteral("/roto.bmp"), azar);

        instalador_ = empaquetar(origen, QStringLiteral("colocador"));
        origen_ = origen;
    }
    // The installer of the suite in `origen`, packed by the real script;
    // empty when packing failed.
    static QString empaquetar(const QString& origen, const QString& nombre) {
        const QString instalador = trabajo_->filePath(QStringLiteral("salida/") + nombre);
        QString salida;
        const int rc = ejecutar(
            QStringLiteral(CMAKE_PROGRAMA),
            {QStringLiteral("-DPROGRAMA=" COLOCADOR_PROGRAMA), QStringLiteral("-DORIGEN=") + origen,
             QStringLiteral("-DTRABAJO=") + trabajo_->filePath(QStringLiteral("t")),
             QStringLiteral("-DSALIDA=") + instalador, QStringLiteral("-P"),
             QStringLiteral(COLOCADOR_EMPAQUETAR)},
            &salida);
        EXPECT_EQ(rc, 0) << salida.toStdString();
        return rc == 0 ? instalador : QString();
    }
    static void TearDownTestSuite() {
        delete trabajo_;
        trabajo_ = nullptr;
    }

    void abrir(const QString& ejecutable) {
        extractor_ = std::make_unique<ExtractorZip>(&dialogosArchivo);
        v.abrir(*extractor_, ejecutable);
    }

    static QTemporaryDir* trabajo_;
    static QString instalador_;
    static QString origen_;
    prueba::VentanaDePrueba v;
    DialogosArchivoGuionados dialogosArchivo;
    std::unique_ptr<ExtractorZip> extractor_;
};

QTemporaryDir* Paquete::trabajo_ = nullptr;
QString Paquete::instalador_;
QString Paquete::origen_;

// The copy of the installer with one byte of "roto.bmp" changed.
QString instaladorDanado(const QString& instalador, const QString& carpeta) {
    QByteArray b = leer(instalador);
    const QByteArray nombre = "roto.bmp";
    qsizetype o = -1;
    for (qsizetype i = b.indexOf(nombre); i >= 0; i = b.indexOf(nombre, i + 1)) {
        if (i >= 30 && b.mid(i - 30, 4) == QByteArray("PK\x03\x04", 4)) {
            o = i;
            break;
        }
    }
    if (o < 0)
        return {};
    const int extra = static_cast<uchar>(b[o - 2]) | static_cast<uchar>(b[o - 1]) << 8;
    b[o + nombre.size() + extra + 100] =
        static_cast<char>(b[o + nombre.size() + extra + 100] ^ 0x5A);
    const QString r = QDir(carpeta).filePath(QStringLiteral("danado"));
    escribir(r, b, kEjecutable);
    return r;
}

} // namespace

TEST_F(Paquete, installsEveryFileWithItsModesAndTheShortcutStartsTheProgram) {
    abrir(instalador_);
    const QString destino = v.ruta(QStringLiteral("Mis programas/Sendalia $9 'de' \"10\""));
    QDir().mkpath(QFileInfo(destino).path());
    // What a previous installation left: a read-only file to be replaced.
    escribir(destino + QStringLiteral("/textos"), "viejo", QFileDevice::ReadOwner);

    v.instalarEn(destino);

    ASSERT_EQ(grabador().mensajes.size(), 1u);
    EXPECT_FALSE(grabador().mensajes[0].esError) << grabador().mensajes[0].texto.toStdString();
    EXPECT_EQ(grabador().mensajes[0].texto,
              QStringLiteral(
                  "Instalación finalizada.\nSe ha creado un acceso directo\nen el escritorio."));
    EXPECT_FALSE(v.ventana->isVisible());
    EXPECT_TRUE(dialogosArchivo.textos.isEmpty());
    auto instalado = arbol(destino);
    EXPECT_EQ(instalado.erase(QStringLiteral("colocador.sha256")), 1u);
    EXPECT_EQ(instalado, arbol(origen_));
    QString revision;
    EXPECT_EQ(ejecutar(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("cd \"$1\" && sha256sum -c --quiet colocador.sha256"),
                        QStringLiteral("sh"), destino},
                       &revision),
              0)
        << revision.toStdString();
    EXPECT_TRUE(QFileInfo(destino + QStringLiteral("/sendalia9_10")).isExecutable());
    const QByteArray entrada = leer(v.accesoEscritorio());
    EXPECT_TRUE(entrada.contains("\nIcon=" + destino.toUtf8() + "/sendalia.png\n"))
        << entrada.toStdString();
    EXPECT_FALSE(QFileInfo(destino + QStringLiteral("/textos")).isExecutable());

    const QString informe = v.ruta(QStringLiteral("informe"));
    qputenv("SENDALIA_INFORME", QFile::encodeName(informe));
    for (const QString& acceso : {v.accesoEscritorio(), v.accesoMenu()}) {
        SCOPED_TRACE(acceso.toStdString());
        QFile::remove(informe);
        QString salida;
        ASSERT_EQ(ejecutar(QStringLiteral("gio"), {QStringLiteral("launch"), acceso}, &salida), 0)
            << salida.toStdString();
        for (int i = 0; i < 100 && QFileInfo(informe).size() == 0; ++i)
            QThread::msleep(50);
        QThread::msleep(50);
        EXPECT_EQ(QString::fromUtf8(leer(informe)),
                  destino + QStringLiteral("\n") + destino + QStringLiteral("/sendalia9_10\n0\n"));
    }
}

TEST_F(Paquete, reinstallingKeepsTheTeachersChangesAndReplacesEveryOtherFile) {
    // The next version of the package: the Galician and the Spanish texts
    // are new, the rest as before.
    const QString origen2 = trabajo_->filePath(QStringLiteral("origen2"));
    ASSERT_EQ(ejecutar(QStringLiteral("cp"), {QStringLiteral("-a"), origen_, origen2}), 0);
    escribir(origen2 + QStringLiteral("/galego/textos"), "Benvido a Sendalia\r\n");
    escribir(origen2 + QStringLiteral("/textos"), "Bienvenido a Sendalia 2010\r\n");
    const QString instalador2 = empaquetar(origen2, QStringLiteral("v2"));
    ASSERT_FALSE(instalador2.isEmpty());

    const QByteArray ajustes = "NombreCentro=IES Rosalía de Castro\nCodigoIdioma=2\n";
    const QByteArray traducido = "Benvido, rapaza\r\n";
    const struct {
        const char* caso;
        QString instalador;
        bool conManifiesto;
        QByteArray galegoNuevo; // empty: no .nuevo beside it
    } casos[] = {
        {"same package", instalador_, true, {}},
        {"newer package", instalador2, true, leer(origen2 + QStringLiteral("/galego/textos"))},
        {"older installation without the list", instalador2, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString destino = v.ruta(QString::fromLatin1(c.caso));
        abrir(instalador_);
        v.instalarEn(destino);
        ASSERT_TRUE(QFileInfo::exists(destino + QStringLiteral("/colocador.sha256")));
        // The teacher sets the centre and translates a line; one more file
        // is gone, one is damaged without being listed as a change.
        escribir(destino + QStringLiteral("/sendalia.ini"), ajustes);
        escribir(destino + QStringLiteral("/galego/textos"), traducido);
        ASSERT_TRUE(QFile::remove(destino + QStringLiteral("/CARRERA")));
        if (!c.conManifiesto) {
            ASSERT_TRUE(QFile::remove(destino + QStringLiteral("/colocador.sha256")));
        }

        abrir(c.instalador);
        v.instalarEn(destino);
        ASSERT_EQ(grabador().mensajes.size(), 1u);
        const auto& m = grabador().mensajes[0];
        EXPECT_FALSE(m.esError) << m.texto.toStdString();
        auto esperado = arbol(c.instalador == instalador_ ? origen_ : origen2);
        esperado[QStringLiteral("sendalia.ini")] = ajustes;
        QString fin = QStringLiteral("en el escritorio.");
        if (c.conManifiesto) {
            esperado[QStringLiteral("galego/textos")] = traducido;
            fin += QStringLiteral("\n\nSe han conservado los ficheros que usted había cambiado:"
                                  "\n  galego/textos");
        }
        if (!c.galegoNuevo.isEmpty()) {
            esperado[QStringLiteral("galego/textos.nuevo")] = c.galegoNuevo;
            fin += QStringLiteral(" (versión nueva en galego/textos.nuevo)");
        }
        EXPECT_TRUE(m.texto.endsWith(fin)) << m.texto.toStdString();
        auto instalado = arbol(destino);
        instalado.erase(QStringLiteral("colocador.sha256"));
        EXPECT_EQ(instalado, esperado);
        // The list holds the package's version, not the teacher's.
        const QByteArray lista = leer(destino + QStringLiteral("/colocador.sha256"));
        const QByteArray delPaquete = leer((c.instalador == instalador_ ? origen_ : origen2) +
                                           QStringLiteral("/galego/textos"));
        EXPECT_TRUE(lista.contains(
            QCryptographicHash::hash(delPaquete, QCryptographicHash::Sha256).toHex() +
            "  galego/textos\n"))
            << lista.toStdString();
    }
}

TEST_F(Paquete, aFailedEntryEndsWithoutSuccessOrShortcutWhateverTheAnswer) {
    const QString danado = instaladorDanado(instalador_, v.ruta(QString()));
    ASSERT_FALSE(danado.isEmpty());
    using B = zf::DialogosZF;
    const struct {
        const char* caso;
        std::vector<B::Boton> respuestas;
        int dialogos;
    } casos[] = {
        {"abort", {B::Abandonner}, 1},
        {"ignore", {B::Ignorer}, 1},
        {"retry then abort", {B::Retenter, B::Abandonner}, 2},
        {"closed", {}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abrir(danado);
        dialogosArchivo.respuestas = c.respuestas;
        dialogosArchivo.textos.clear();
        const QString destino = v.ruta(QStringLiteral("Sendalia"));
        v.instalarEn(destino);
        EXPECT_EQ(dialogosArchivo.textos.size(), c.dialogos);
        ASSERT_EQ(grabador().mensajes.size(), 1u);
        EXPECT_TRUE(grabador().mensajes[0].esError);
        EXPECT_FALSE(grabador().mensajes[0].texto.contains(QStringLiteral("finalizada")));
        EXPECT_TRUE(grabador().mensajes[0].texto.contains(
            QStringLiteral("No se han podido escribir:\n  roto.bmp\n")))
            << grabador().mensajes[0].texto.toStdString();
        EXPECT_TRUE(v.ventana->isVisible());
        EXPECT_FALSE(QFileInfo::exists(v.accesoEscritorio()));
        EXPECT_FALSE(QFileInfo::exists(v.accesoMenu()));
        EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral("/roto.bmp")))
            << "a partly written file is removed";
    }
}

TEST_F(Paquete, anInstallerWithoutArchiveOrMissingShowsNoSuccess) {
    for (const QString& ejecutable :
         {QStringLiteral(COLOCADOR_PROGRAMA), v.ruta(QStringLiteral("no-existe"))}) {
        SCOPED_TRACE(ejecutable.toStdString());
        abrir(ejecutable);
        v.instalarEn(v.ruta(QStringLiteral("Sendalia")));
        ASSERT_EQ(grabador().mensajes.size(), 1u);
        EXPECT_TRUE(grabador().mensajes[0].esError);
        EXPECT_FALSE(grabador().mensajes[0].texto.contains(QStringLiteral("finalizada")));
        EXPECT_TRUE(v.ventana->isVisible());
        EXPECT_FALSE(QFileInfo::exists(v.accesoEscritorio()));
    }
}
