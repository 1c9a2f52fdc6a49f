// The reader's error texts, and its events' default dialogs answered by a
// scripted dialog service.
#include "installer/zip/TZipArchiver.h"
#include "zipprueba.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using namespace prueba::zip;
using zf::DialogosZF;
using zf::EZFException;

namespace {

TEST(ErroresZF, textsCarryNameMessageAndFiveDigitCode) {
    struct Caso {
        int codigo;
        const char* nombre;
        QStringList args;
        const char* texto;
    };
    const Caso casos[] = {
        {8,
         "",
         {},
         "Invalid size or check sum of file or unsupported compression format - Native error: "
         "00008"},
        {48, "Archiver", {}, "Archiver: Archive is damaged. Open failed - Native error: 00048"},
        {12,
         "Archiver",
         {QStringLiteral("/x/y.zip")},
         "Archiver: File \"/x/y.zip\" not found - Native error: 00012"},
        {61, "", {QStringLiteral("n")}, "File name is too long: \r\n\"n\" - Native error: 00061"},
        {34,
         "",
         {QStringLiteral("5"), QStringLiteral("7")},
         "Invalid compressed size, rfs.size = 5, count = 7 - Native error: 00034"},
        {63, "", {}, "Unknown error - Native error: 00063"},
        {12345, "", {}, "Unknown error - Native error: 12345"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EZFException::buildText(c.codigo, QString::fromUtf8(c.nombre), c.args),
                  QString::fromUtf8(c.texto));
}

TEST(ErroresZF, everyCodeMapsToItsMessageIndex) {
    // (code, index) pairs across the whole table.
    const std::pair<int, int> pares[] = {
        {0, 0},   {1, 1},   {4, 1},   {5, 2},   {6, 3},   {7, 1},   {8, 4},   {9, 5},   {10, 5},
        {11, 6},  {13, 7},  {14, 7},  {16, 1},  {17, 8},  {19, 9},  {20, 10}, {22, 11}, {23, 9},
        {25, 11}, {26, 13}, {27, 14}, {28, 15}, {29, 5},  {32, 16}, {33, 12}, {34, 17}, {35, 18},
        {36, 19}, {37, 20}, {39, 21}, {40, 22}, {41, 23}, {43, 23}, {44, 24}, {45, 24}, {46, 25},
        {47, 26}, {48, 27}, {49, 28}, {50, 29}, {51, 30}, {52, 31}, {54, 6},  {55, 32}, {56, 33},
        {57, 27}, {58, 34}, {59, 34}, {60, 35}, {61, 36}, {62, 37}, {-1, 0},  {63, 0},
    };
    for (const auto& [codigo, indice] : pares)
        EXPECT_EQ(EZFException::messageIndex(codigo), indice) << codigo;
    const zf::EZFException e(59, nullptr);
    EXPECT_EQ(e.ErrorCode(), 34);
    EXPECT_EQ(e.NativeError(), 59);
}

// Answers dialogs from a script and records what they showed.
class DialogosGuion final : public DialogosZF {
public:
    std::deque<Boton> respuestas;
    std::deque<std::optional<QString>> textos;
    QStringList mostrados;
    std::vector<std::vector<Boton>> botones;
    Boton confirmar(const QString& texto, const std::vector<Boton>& b) override {
        mostrados << texto;
        botones.push_back(b);
        if (respuestas.empty())
            return Ninguno;
        const Boton r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    std::optional<QString> pedirTexto(const QString& titulo, const QString& etiqueta,
                                      const QString& inicial) override {
        mostrados << titulo + u'|' + etiqueta + u'|' + inicial;
        if (textos.empty())
            return std::nullopt;
        auto r = textos.front();
        textos.pop_front();
        return r;
    }
};

class Dialogos : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    zf::TZipArchiver zip;
    DialogosGuion guion;

    void SetUp() override {
        zip.Name = QStringLiteral("Archiver");
        zip.Dialogos = &guion;
    }
    QString base() const { return tmp.filePath(QStringLiteral("b")); }
    zf::TZFOperationResult extraer(const QByteArray& archivo) {
        escribir(tmp.filePath(QStringLiteral("a.zip")), archivo);
        zip.FileName = tmp.filePath(QStringLiteral("a.zip"));
        zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
        zip.BaseDir = base();
        return zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
    }
};

TEST_F(Dialogos, failureDialog_showsErrorWithAbortRetryIgnore_closedMeansAbort) {
    const QByteArray archivo = construir(
        {{.nombre = "sub/malo", .datos = "x", .crc = 1u}, {.nombre = "bueno", .datos = "y"}});
    const auto r = extraer(archivo);
    ASSERT_EQ(guion.mostrados.size(), 1);
    EXPECT_EQ(guion.mostrados[0],
              QStringLiteral("Archiver: Invalid size or check sum of file or unsupported "
                             "compression format - Native error: 00008. File processing "
                             "error, possibly disk is full"));
    EXPECT_EQ(guion.botones[0],
              (std::vector{DialogosZF::Abandonner, DialogosZF::Retenter, DialogosZF::Ignorer}));
    EXPECT_TRUE(r.aborted);
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("/bueno")));
}

TEST_F(Dialogos, overwritePrompt_noToAllSwitchesToNever) {
    escribir(base() + QStringLiteral("/a"), "viejo");
    escribir(base() + QStringLiteral("/b"), "viejo");
    zip.Options.OverwriteMode = zf::omPrompt;
    guion.respuestas = {DialogosZF::NonPourTout};
    extraer(construir({{.nombre = "a", .datos = "nuevo"}, {.nombre = "b", .datos = "nuevo"}}));
    ASSERT_EQ(guion.mostrados.size(), 1);
    EXPECT_EQ(guion.mostrados[0], QStringLiteral("Overwrite file \"%1/a\" with \"a\"").arg(base()));
    EXPECT_EQ(guion.botones[0], (std::vector{DialogosZF::Oui, DialogosZF::Non,
                                             DialogosZF::NonPourTout, DialogosZF::OuiPourTout}));
    EXPECT_EQ(zip.Options.OverwriteMode, zf::omNever);
    EXPECT_EQ(leer(base() + QStringLiteral("/b")), "viejo");
}

// Traditional encryption of `datos` with `clave`, the header checked by the
// CRC's high byte.
QByteArray cifrar(const QByteArray& datos, const QByteArray& clave, uint32_t c) {
    const z_crc_t* t = get_crc_table();
    uint32_t k0 = 305419896u, k1 = 591751049u, k2 = 878082192u;
    const auto actualizar = [&](unsigned char b) {
        k0 = t[(k0 ^ b) & 0xFF] ^ (k0 >> 8);
        k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1;
        k2 = t[(k2 ^ (k1 >> 24)) & 0xFF] ^ (k2 >> 8);
    };
    for (const char ch : clave)
        actualizar(static_cast<unsigned char>(ch));
    QByteArray claro(11, '\x5A');
    claro += static_cast<char>(c >> 24);
    claro += datos;
    QByteArray r;
    for (const char ch : claro) {
        const uint32_t tmp = (k2 | 2) & 0xFFFF;
        r += static_cast<char>(static_cast<unsigned char>(ch) ^ ((tmp * (tmp ^ 1)) >> 8));
        actualizar(static_cast<unsigned char>(ch));
    }
    return r;
}

TEST_F(Dialogos, password_askedUntilRightOrDeclined) {
    const QByteArray datos = "secreto del instalador";
    const Entrada e{.nombre = "dir/c.txt",
                    .datos = datos,
                    .metodo = 0,
                    .flags = 1,
                    .comprimido = cifrar(datos, "clave", crc(datos))};
    // Wrong empty password first, then the right one.
    guion.textos = {QString(), QStringLiteral("clave")};
    auto r = extraer(construir({e}));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(leer(base() + QStringLiteral("/dir/c.txt")), datos);
    ASSERT_EQ(guion.mostrados.size(), 2);
    EXPECT_EQ(guion.mostrados[0], QStringLiteral("Password for \"dir/c.txt\"|Enter password: |"));
    EXPECT_EQ(zip.Password, "clave");

    // Declined: no file, no error.
    zip.CloseArchiveFile();
    QDir(base()).removeRecursively();
    zip.Password = "mala";
    guion.mostrados.clear();
    r = extraer(construir({e}));
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(guion.mostrados,
              QStringList{QStringLiteral("Password for \"dir/c.txt\"|Enter password: |mala")});
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("/dir/c.txt")));
}

TEST(DialogosZF, frenchButtonCaptions) {
    EXPECT_EQ(DialogosZF::textoBoton(DialogosZF::Oui), QStringLiteral("&Oui"));
    EXPECT_EQ(DialogosZF::textoBoton(DialogosZF::NonPourTout), QStringLiteral("Non &pour tout"));
    EXPECT_EQ(DialogosZF::textoBoton(DialogosZF::OuiPourTout), QStringLiteral("O&ui pour tout"));
    EXPECT_EQ(DialogosZF::textoBoton(DialogosZF::Retenter), QStringLiteral("&Retenter"));
    EXPECT_EQ(DialogosZF::textoBoton(DialogosZF::Annuler), QStringLiteral("Annuler"));
}

} // namespace

namespace {

TEST_F(Dialogos, overwriteHandler_mayChooseAnotherExistingTarget) {
    escribir(base() + QStringLiteral("/a"), "viejo");
    const QString otro = tmp.filePath(QStringLiteral("otro/a2"));
    escribir(otro, "también viejo");
    zip.Options.OverwriteMode = zf::omPrompt;
    zip.OnConfirmOverwrite = [&](zf::TZFBaseArchiver*, const QString&, QString& destino,
                                 bool& confirmar) {
        destino = otro;
        confirmar = true;
    };
    const auto r = extraer(construir({{.nombre = "a", .datos = "nuevo"}}));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(leer(otro), "nuevo");
    EXPECT_EQ(leer(base() + QStringLiteral("/a")), "viejo");
}

} // namespace
