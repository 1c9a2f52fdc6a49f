// Archives made by the real tools (Info-ZIP zip, Python's zipfile, bsdtar,
// 7z) extract byte for byte as unzip extracts them, with and without a
// program in front.
#include "installer/zip/TZipArchiver.h"
#include "zipprueba.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace prueba::zip;

namespace {

// Python script run with -c from the source folder, where argv[1] is the archive path and argv[2]
// the mode. It walks the tree in sorted order and strips the leading "./" with [2:]. The deflate
// and stored modes add folders and files. The zip64 mode adds only files, each opened with
// force_zip64 so every entry gets ZIP64 fields. The stream mode hands zipfile an object with only
// write and flush, with no seek or tell, so zipfile must write a data descriptor after each
// entry's data.
const char* const kPython = R"(
import sys, zipfile, os
destino, modo = sys.argv[1], sys.argv[2]
def escribir(z):
    for raiz, dirs, ficheros in sorted(os.walk('.')):
        dirs.sort()
        for d in dirs:
            z.write(os.path.join(raiz, d)[2:])
        for f in sorted(ficheros):
            z.write(os.path.join(raiz, f)[2:])
if modo == 'deflate':
    with zipfile.ZipFile(destino, 'w', zipfile.ZIP_DEFLATED) as z: escribir(z)
elif modo == 'stored':
    with zipfile.ZipFile(destino, 'w', zipfile.ZIP_STORED) as z: escribir(z)
elif modo == 'zip64':
    with zipfile.ZipFile(destino, 'w', zipfile.ZIP_DEFLATED) as z:
        for raiz, dirs, ficheros in sorted(os.walk('.')):
            for f in sorted(ficheros):
                ruta = os.path.join(raiz, f)[2:]
                with open(ruta, 'rb') as src, z.open(ruta, 'w', force_zip64=True) as dst:
                    dst.write(src.read())
elif modo == 'stream':
    class Solo:
        def __init__(self, f): self.f = f
        def write(self, b): return self.f.write(b)
        def flush(self): self.f.flush()
    with open(destino, 'wb') as f:
        with zipfile.ZipFile(Solo(f), 'w', zipfile.ZIP_DEFLATED) as z: escribir(z)
)";

// Debian's own interpreter starts faster than a wrapper found first on PATH.
QString python() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
               ? QStringLiteral("/usr/bin/python3")
               : QStringLiteral("python3");
}

// Fixture whose static temporary folder lives for the whole suite. SetUpTestSuite writes the
// source tree and the prefix program once, and hacer builds archives there by name. comparar then
// extracts each archive both with TZipArchiver and with unzip and compares the two trees.
class ArchivosReales : public ::testing::Test {
protected:
    // Raw pointer created in SetUpTestSuite and deleted in TearDownTestSuite, which removes every
    // archive and tree made during the suite.
    static inline QTemporaryDir* tmp = nullptr;
    static QString fuente() { return tmp->filePath(QStringLiteral("fuente")); }
    static QString stub() { return tmp->filePath(QStringLiteral("stub.bin")); }

    // Builds a source tree covering the cases the tools treat differently: compressible CRLF text
    // in UTF-8 of at least 300000 bytes, 400000 random bytes that deflate cannot shrink, an empty
    // file, nested folders, a script with mode 0755, a path with non-ASCII letters and an empty
    // folder.
    static void SetUpTestSuite() {
        tmp = new QTemporaryDir;
        QByteArray texto;
        for (int i = 0; texto.size() < 300000; ++i)
            texto +=
                "Línea " + QByteArray::number(i) + " de un fichero de texto del instalador\r\n";
        QByteArray binario(400000, Qt::Uninitialized);
        auto* g = QRandomGenerator::global();
        for (qsizetype i = 0; i < binario.size(); ++i)
            binario[i] = static_cast<char>(g->bounded(256));
        escribir(fuente() + QStringLiteral("/texto.txt"), texto);
        escribir(fuente() + QStringLiteral("/datos.bin"), binario);
        escribir(fuente() + QStringLiteral("/vacio.txt"), {});
        escribir(fuente() + QStringLiteral("/sub/dir/anidado.txt"), texto.left(777));
        escribir(fuente() + QStringLiteral("/sub/programa.sh"), "#!/bin/sh\necho hola\n");
        QFile::setPermissions(fuente() + QStringLiteral("/sub/programa.sh"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
        escribir(fuente() + QString::fromUtf8("/año/canción ñ.txt"), "acentos");
        QDir().mkpath(fuente() + QStringLiteral("/carpeta vacía"));
        // 10000 random bytes used as the program placed before an archive. Turning each "PK" into
        // "pk" removes that byte pair, with which the ZIP signatures begin, so no record can be
        // found inside the prefix, and StubSize can be expected to be exactly 10000.
        QByteArray programa(10000, Qt::Uninitialized);
        for (qsizetype i = 0; i < programa.size(); ++i)
            programa[i] = static_cast<char>(g->bounded(256));
        programa.replace("PK", "pk");
        escribir(stub(), programa);
    }
    static void TearDownTestSuite() {
        delete tmp;
        tmp = nullptr;
    }

    // Makes an archive with a tool; false (and the test skipped) when the
    // tool is missing.
    static QString hacer(const QString& nombre, const QString& programa, const QStringList& args,
                         const QByteArray& entrada = {}) {
        // Archive names act as a cache across the suite's tests: when the file already exists, it
        // is returned without running the tool again. In that case a later call with the same name
        // gets the first archive, whatever its arguments or input. "{}" in the arguments becomes
        // the destination path, and the tool runs in the source folder, so "." means the whole
        // tree. A nonzero exit code is reported with the tool's output, but the path is still
        // returned.
        const QString destino = tmp->filePath(nombre);
        if (QFileInfo::exists(destino))
            return destino;
        QStringList a = args;
        a.replaceInStrings(QStringLiteral("{}"), destino);
        const Salida s = ejecutar(programa, a, fuente(), entrada);
        EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
        return destino;
    }
    // Appends the archive unchanged after the prefix program, so every stored offset is 10000
    // bytes short of the entry's real position in the file, and the reader must account for that
    // shift.
    static QString conPrograma(const QString& nombre, const QString& archivo) {
        const QString destino = tmp->filePath(nombre);
        escribir(destino, leer(stub()) + leer(archivo));
        return destino;
    }

    // Extracts with TZipArchiver into "nuestro" and with unzip into "unzip", both inside one
    // temporary folder, then requires the two trees to hold the same paths and bytes. Per-file
    // failures are logged into fallos and answered with fxaIgnore, so one bad entry neither stops
    // extraction nor goes unreported. An empty clave means no password for either tool.
    void comparar(const QString& archivo, const QByteArray& clave = {}) {
        QTemporaryDir dir;
        const QString nuestro = dir.filePath(QStringLiteral("nuestro"));
        const QString suyo = dir.filePath(QStringLiteral("unzip"));
        zf::TZipArchiver zip;
        zip.Name = QStringLiteral("Archiver");
        zip.Password = clave;
        std::vector<QString> fallos;
        zip.OnProcessFileFailure = [&](zf::TZFBaseArchiver*, const QString& f,
                                       zf::TZFProcessOperation, int, int, const QString& t,
                                       zf::TZFAction& a) {
            fallos.push_back(f + QStringLiteral(": ") + t);
            a = zf::fxaIgnore;
        };
        zip.FileName = archivo;
        zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
        EXPECT_FALSE(zip.Rebuilt());
        zip.BaseDir = nuestro;
        const auto r = zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(fallos.empty()) << fallos.front().toStdString();
        zip.CloseArchiveFile();
        // -o answers overwrite prompts in advance and -q keeps unzip's output short, so only
        // problems reach the failure message.
        QStringList args{QStringLiteral("-o"), QStringLiteral("-q")};
        if (!clave.isEmpty())
            args << QStringLiteral("-P") << QString::fromLatin1(clave);
        args << archivo << QStringLiteral("-d") << suyo;
        const Salida s = ejecutar(QStringLiteral("unzip"), args, dir.path());
        EXPECT_LE(s.codigo, 1) << s.texto.toStdString(); // 1: warnings (a prefix)
        const auto a = arbol(nuestro);
        const auto b = arbol(suyo);
        // Equal sizes plus a lookup of each of unzip's paths mean neither side has an extra or a
        // missing entry. Folders count too, since arbol lists them with a trailing slash.
        EXPECT_EQ(a.size(), b.size());
        for (const auto& [ruta, datos] : b) {
            const auto it = a.find(ruta);
            if (it == a.end()) {
                ADD_FAILURE() << "missing " << ruta.toStdString();
                continue;
            }
            EXPECT_TRUE(it->second == datos) << "differs: " << ruta.toStdString();
        }
        // Guards against two empty trees comparing equal when neither tool extracted anything.
        EXPECT_TRUE(a.count(QStringLiteral("texto.txt")) || a.count(QStringLiteral("./texto.txt")))
            << archivo.toStdString();
        // The executable bit is demanded only when unzip itself restored it, so archives whose
        // entries unzip leaves non-executable are not held to it.
        const QFileInfo programa(nuestro + QStringLiteral("/sub/programa.sh"));
        if (programa.exists() &&
            QFileInfo(suyo + QStringLiteral("/sub/programa.sh")).isExecutable()) {
            EXPECT_TRUE(programa.isExecutable());
        }
    }
};

// Skips the test, returning from it through GTEST_SKIP, unless both the named tool and unzip are
// on PATH. The expansion is a bare if, so it must stand as a statement of its own, as it does at
// each use here.
#define REQUIERE(p)                                                                                \
    if (!hay(QStringLiteral(p)) || !hay(QStringLiteral("unzip")))                                  \
    GTEST_SKIP() << p " or unzip not installed"

// -0 stores, -9 deflates at the highest level, -P encrypts with the given password and -fz forces
// ZIP64 records. Each resulting archive must extract exactly as unzip extracts it.
TEST_F(ArchivosReales, infoZip_storedDeflateEncryptedZip64AndStreamed) {
    REQUIERE("zip");
    const QString z = QStringLiteral("zip");
    comparar(hacer(QStringLiteral("iz-stored.zip"), z,
                   {QStringLiteral("-qr0"), QStringLiteral("{}"), QStringLiteral(".")}));
    comparar(hacer(QStringLiteral("iz-deflate.zip"), z,
                   {QStringLiteral("-qr9"), QStringLiteral("{}"), QStringLiteral(".")}));
    comparar(hacer(QStringLiteral("iz-cifrado.zip"), z,
                   {QStringLiteral("-qr"), QStringLiteral("-P"), QStringLiteral("secreto"),
                    QStringLiteral("{}"), QStringLiteral(".")}),
             "secreto");
    const QString z64 = hacer(
        QStringLiteral("iz-zip64.zip"), z,
        {QStringLiteral("-qr"), QStringLiteral("-fz"), QStringLiteral("{}"), QStringLiteral(".")});
    comparar(z64);
    {
        // A second reader, opened on the forced-ZIP64 archive, must report ZIP64 and find at least
        // one entry whose zip64 flag is set.
        zf::TZipArchiver zip;
        zip.FileName = z64;
        zip.OpenArchiveFile(zf::fmOpenRead);
        EXPECT_TRUE(zip.IsZip64());
        int conExtra64 = 0;
        for (int i = 0; i < zip.Count(); ++i)
            conExtra64 += zip.Item(i).zip64 ? 1 : 0;
        EXPECT_GT(conExtra64, 0);
    }
    // Streamed output: data descriptors and ZIP64 records.
    const QString lista =
        QStringLiteral("texto.txt\ndatos.bin\nvacio.txt\nsub/dir/anidado.txt\nsub/programa.sh\n");
    // zip reads the names from stdin with -@ and writes the archive to stdout, a pipe, so it
    // cannot seek back to fill in headers; the shell redirects the output to the destination. Only
    // the listed files go in, with no folder entries.
    const QString stream =
        hacer(QStringLiteral("iz-stream.zip"), QStringLiteral("sh"),
              {QStringLiteral("-c"), QStringLiteral("zip -q - -@ > '{}'")}, lista.toUtf8());
    comparar(stream);
}

TEST_F(ArchivosReales, pythonZipfile_deflateStoredZip64AndDataDescriptors) {
    REQUIERE("python3");
    // Each mode is named in failures through SCOPED_TRACE and writes its own py-<mode>.zip.
    for (const char* modo : {"deflate", "stored", "zip64", "stream"}) {
        SCOPED_TRACE(modo);
        comparar(hacer(QStringLiteral("py-%1.zip").arg(QLatin1String(modo)), python(),
                       {QStringLiteral("-c"), QString::fromUtf8(kPython), QStringLiteral("{}"),
                        QLatin1String(modo)}));
    }
}

// Each tool is tried only when it is installed, and there is no skip when neither is. For 7z, -bd
// hides the progress indicator and -mem=ZipCrypto selects the traditional ZIP encryption for the
// password case.
TEST_F(ArchivosReales, bsdtarAnd7z) {
    if (hay(QStringLiteral("bsdtar")))
        comparar(hacer(QStringLiteral("bsdtar.zip"), QStringLiteral("bsdtar"),
                       {QStringLiteral("--format"), QStringLiteral("zip"), QStringLiteral("-cf"),
                        QStringLiteral("{}"), QStringLiteral(".")}));
    if (hay(QStringLiteral("7z"))) {
        comparar(hacer(QStringLiteral("7z.zip"), QStringLiteral("7z"),
                       {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-bd"),
                        QStringLiteral("{}"), QStringLiteral(".")}));
        comparar(hacer(QStringLiteral("7z-cifrado.zip"), QStringLiteral("7z"),
                       {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-bd"),
                        QStringLiteral("-psecreto"), QStringLiteral("-mem=ZipCrypto"),
                        QStringLiteral("{}"), QStringLiteral(".")}),
                 "secreto");
    }
}

// Archives behind the 10000-byte program come in two forms: plain concatenations, whose offsets
// still count from the archive's own start, and copies after zip -A has adjusted the offsets to
// count from the file's start. StubSize must report the prefix length.
TEST_F(ArchivosReales, programInFront_withAndWithoutAdjustedOffsets) {
    REQUIERE("zip");
    const QString deflate =
        hacer(QStringLiteral("iz-deflate.zip"), QStringLiteral("zip"),
              {QStringLiteral("-qr9"), QStringLiteral("{}"), QStringLiteral(".")});
    const QString sinAjustar = conPrograma(QStringLiteral("sfx-sin-ajustar.exe"), deflate);
    comparar(sinAjustar);
    {
        zf::TZipArchiver zip;
        zip.FileName = sinAjustar;
        zip.OpenArchiveFile(zf::fmOpenRead);
        EXPECT_EQ(zip.StubSize(), 10000);
    }
    const QString ajustado = conPrograma(QStringLiteral("sfx-ajustado.exe"), deflate);
    // zip -A rewrites the offsets of this copy in place, and ASSERT stops the test here when it
    // fails.
    ASSERT_EQ(
        ejecutar(QStringLiteral("zip"), {QStringLiteral("-qA"), ajustado}, tmp->path()).codigo, 0);
    comparar(ajustado);
    // A first entry with a data descriptor, offsets not adjusted.
    const QString lista = QStringLiteral("texto.txt\ndatos.bin\nsub/programa.sh\n");
    const QString stream =
        hacer(QStringLiteral("iz-stream.zip"), QStringLiteral("sh"),
              {QStringLiteral("-c"), QStringLiteral("zip -q - -@ > '{}'")}, lista.toUtf8());
    comparar(conPrograma(QStringLiteral("sfx-stream.exe"), stream));
    // ZIP64 records behind a prefix.
    const QString z64 = hacer(
        QStringLiteral("iz-zip64.zip"), QStringLiteral("zip"),
        {QStringLiteral("-qr"), QStringLiteral("-fz"), QStringLiteral("{}"), QStringLiteral(".")});
    comparar(conPrograma(QStringLiteral("sfx-zip64.exe"), z64));
    // The Python streamed archive, with its data descriptors, is also tried behind the prefix, but
    // only when python3 is installed.
    if (hay(QStringLiteral("python3")))
        comparar(conPrograma(QStringLiteral("sfx-py-stream.exe"),
                             hacer(QStringLiteral("py-stream.zip"), python(),
                                   {QStringLiteral("-c"), QString::fromUtf8(kPython),
                                    QStringLiteral("{}"), QStringLiteral("stream")})));
}

} // namespace
