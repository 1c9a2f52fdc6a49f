// Extraction: entries to files inside the base folder, the checks of each
// entry, the failure event, overwrite rules, encryption and a full disk.
#include "installer/zip/TZipArchiver.h"
#include "installer/zip/zfsistema.h"
#include "zipprueba.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace prueba::zip;
using zf::TZipArchiver;

namespace {

// Limits the size of files this process writes, as a full disk would.
class LimiteFicheros {
public:
    // Ignores SIGXFSZ, so a write past the limit fails with an error instead of ending the
    // process; the old handler and limit are kept for the destructor.
    explicit LimiteFicheros(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        anterior_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = antes_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Restores the saved limit; it can be called before the destructor and again by it.
    void quitar() { setrlimit(RLIMIT_FSIZE, &antes_); }
    ~LimiteFicheros() {
        quitar();
        std::signal(SIGXFSZ, anterior_);
    }

private:
    // The limit in force before construction.
    rlimit antes_{};
    void (*anterior_)(int) = nullptr;
};

// One call of the failure event: the file name, the native error number and the message.
struct Fallo {
    QString fichero;
    int nativo;
    QString texto;
};

// Fixture for extraction: the failure handler records each call in fallos and answers with
// respuesta, ignore unless a test changes it.
class Extraccion : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    TZipArchiver zip;
    std::vector<Fallo> fallos;
    zf::TZFAction respuesta = zf::fxaIgnore;

    void SetUp() override {
        zip.Name = QStringLiteral("Archiver");
        zip.OnProcessFileFailure = [this](zf::TZFBaseArchiver*, const QString& f,
                                          zf::TZFProcessOperation, int n, int, const QString& t,
                                          zf::TZFAction& a) {
            fallos.push_back({f, n, t});
            a = respuesta;
        };
    }
    // Extraction target folder, inside the temporary folder but not yet created.
    QString base() const { return tmp.filePath(QStringLiteral("destino")); }
    QString rutaZip() const { return tmp.filePath(QStringLiteral("a.zip")); }
    // Writes the archive, opens it and extracts every entry into base(); the archive is written
    // before BaseDir is set.
    zf::TZFOperationResult extraer(const QByteArray& archivo) {
        EXPECT_TRUE(escribir(rutaZip(), archivo));
        zip.FileName = rutaZip();
        zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
        zip.BaseDir = base();
        return zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
    }
};

TEST_F(Extraccion, storedDeflateFoldersAndSubfolders_writtenInsideBase) {
    // 3 MiB plus 17 bytes, so the size is no whole number of MiB.
    QByteArray grande(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<char>((i * 7919) >> 3);
    // Half random, half repeated: a deflate stream of several 1 MB pieces
    // whose pieces end with output still held inside zlib.
    QByteArray mezcla(5 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed keeps the random half the same on every run.
    QRandomGenerator g(42);
    for (qsizetype i = 0; i < mezcla.size(); ++i)
        mezcla[i] = (i / 4096) % 2 ? static_cast<char>(g.bounded(256))
                                   : static_cast<char>('a' + (i / 8192) % 26);
    const auto r = extraer(construir({
        {.nombre = "mezcla.bin", .datos = mezcla, .metodo = 8},
        {.nombre = "carpeta/", .datos = {}, .metodo = 0, .atributos = 0x10},
        {.nombre = "carpeta/texto.txt", .datos = "hola\r\nmundo\r\n", .metodo = 8},
        {.nombre = "grande.bin", .datos = grande, .metodo = 0},
        {.nombre = "otra/sub/vacio", .datos = {}, .metodo = 0},
        {.nombre = "comprimido.bin", .datos = grande, .metodo = 8},
    }));
    EXPECT_TRUE(r.ok());
    // All six entries count as processed, folders and empty files included.
    EXPECT_EQ(r.processed, 6);
    EXPECT_TRUE(fallos.empty());
    const auto t = arbol(base());
    // "otra/" and "otra/sub/" have no entries of their own; they must be created for the file
    // below them.
    const std::map<QString, QByteArray> esperado = {
        {QStringLiteral("carpeta/"), {}},
        {QStringLiteral("carpeta/texto.txt"), "hola\r\nmundo\r\n"},
        {QStringLiteral("grande.bin"), grande},
        {QStringLiteral("otra/"), {}},
        {QStringLiteral("otra/sub/"), {}},
        {QStringLiteral("otra/sub/vacio"), {}},
        {QStringLiteral("comprimido.bin"), grande},
        {QStringLiteral("mezcla.bin"), mezcla},
    };
    EXPECT_EQ(t, esperado);
}

TEST_F(Extraccion, localExtraFieldsOfAnyLength_dataFoundAfterThem) {
    QByteArray datos(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < datos.size(); ++i)
        datos[i] = static_cast<char>((i * 31) ^ (i >> 7));
    std::vector<Entrada> entradas;
    std::map<QString, QByteArray> esperado;
    // Local extra fields of 0, 9, 200 and 4000 bytes differ from the central one's 9, so each
    // entry's data must be found from the length in its local header.
    for (const int largo : {0, 9, 200, 4000}) {
        const QByteArray nombre = "local" + QByteArray::number(largo);
        entradas.push_back({.nombre = nombre,
                            .datos = datos,
                            .extraCentral = QByteArray(9, '\1'),
                            .extraLocal = QByteArray(largo, '\2')});
        esperado[QString::fromLatin1(nombre)] = datos;
    }
    const auto r = extraer(construir(entradas));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(arbol(base()), esperado);
}

TEST_F(Extraccion, damagedEntries_failWithTheirErrorAndLeaveNoFile) {
    struct Caso {
        const char* nombre;
        Entrada entrada;
        int nativo;
        const char* texto;
    };
    const QByteArray datos(5000, 'x');
    QByteArray truncado = deflateCrudo(datos);
    truncado.chop(truncado.size() / 2);
    // Size and checksum faults of every kind report native error 8; only the deflate64 method has
    // its own error, 55.
    const Caso casos[] = {
        {"crc",
         {.nombre = "f", .datos = datos, .crc = 0x12345678u},
         8,
         "Archiver: Invalid size or check sum of file or unsupported compression format - Native "
         "error: 00008"},
        {"corto", {.nombre = "f", .datos = datos, .declarado = 6000u}, 8, nullptr},
        {"largo", {.nombre = "f", .datos = datos, .declarado = 100u}, 8, nullptr},
        {"truncado", {.nombre = "f", .datos = datos, .comprimido = truncado}, 8, nullptr},
        {"basura",
         {.nombre = "f", .datos = datos, .comprimido = QByteArray(300, '\xFF')},
         8,
         nullptr},
        {"metodo", {.nombre = "f", .datos = datos, .metodo = 12, .comprimido = datos}, 8, nullptr},
        {"deflate64",
         {.nombre = "f", .datos = datos, .metodo = 9, .comprimido = datos},
         55,
         "Deflate64 compression method is not supported - Native error: 00055"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fallos.clear();
        // Each case closes the archive and deletes the target folder, so an earlier case's output
        // cannot make a later one pass.
        zip.CloseArchiveFile();
        QDir(base()).removeRecursively();
        const auto r = extraer(construir({c.entrada}));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.failed, 1);
        ASSERT_EQ(fallos.size(), 1u);
        EXPECT_EQ(fallos[0].nativo, c.nativo);
        if (c.texto) {
            EXPECT_EQ(fallos[0].texto, QString::fromUtf8(c.texto));
        }
        EXPECT_TRUE(arbol(base()).empty()); // no file, no temporary left behind
    }
}

TEST_F(Extraccion, failedEntry_leavesTheExistingFileUntouched) {
    // The target already holds an older version of the file.
    escribir(base() + QStringLiteral("/f"), "el de antes");
    const auto r = extraer(construir({{.nombre = "f", .datos = "nuevo", .crc = 3u}}));
    EXPECT_EQ(r.failed, 1);
    // The CRC error must leave the older content in place.
    EXPECT_EQ(arbol(base()), (std::map<QString, QByteArray>{{QStringLiteral("f"), "el de antes"}}));
}

TEST_F(Extraccion, unsafeNames_refusedThroughFailureEvent_nothingOutsideBase) {
    struct Nombre {
        QByteArray bytes;
        uint16_t madeBy = 20;
    };
    // Each name would reach outside the base folder, uses a drive or network form, holds control
    // characters, or holds a NUL that could shorten it to another name.
    const Nombre nombres[] = {
        {"../fuera.txt"},
        {"a/../../fuera.txt"},
        {"/tmp/absoluto.txt"},
        {"C:\\fuera.txt"},
        {"c:fuera.txt"},
        {"\\\\servidor\\recurso\\f.txt"},
        {"..\\fuera.txt"},
        {"a\x01"
         "b.txt"},
        {"tab\tname"},
        // A NUL must not shorten the name to another file's.
        {QByteArray("corte.txt\0.exe", 14)},
        {QByteArray("unix.txt\0.sh", 12), 0x031E},
    };
    std::vector<Entrada> entradas;
    for (const Nombre& n : nombres)
        entradas.push_back({.nombre = n.bytes, .datos = "malo", .madeBy = n.madeBy});
    entradas.push_back({.nombre = "bueno.txt", .datos = "bien"});
    const auto r = extraer(construir(entradas));
    // Each unsafe name fails alone with native error 19 and "Cannot create file", and the safe
    // entry after them is still extracted.
    EXPECT_EQ(r.failed, static_cast<int>(std::size(nombres)));
    EXPECT_EQ(r.processed, 1);
    ASSERT_EQ(fallos.size(), std::size(nombres));
    for (const Fallo& f : fallos) {
        EXPECT_EQ(f.nativo, 19);
        EXPECT_TRUE(f.texto.startsWith(QStringLiteral("Archiver: Cannot create file \"")))
            << f.texto.toStdString();
    }
    EXPECT_EQ(arbol(base()),
              (std::map<QString, QByteArray>{{QStringLiteral("bueno.txt"), "bien"}}));
    // Only the archive and the base folder are in the temporary folder.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    // Checks the absolute path directly, because it lies outside the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absoluto.txt")));
}

TEST_F(Extraccion, symlinkInBaseTree_isNeverFollowed) {
    QDir().mkpath(base());
    const QString fuera = tmp.filePath(QStringLiteral("fuera"));
    QDir().mkpath(fuera);
    // A folder link in the base tree points outside it.
    ASSERT_TRUE(QFile::link(fuera, base() + QStringLiteral("/enlace")));
    // A file link points at a file outside the base tree.
    ASSERT_TRUE(
        QFile::link(fuera + QStringLiteral("/objetivo"), base() + QStringLiteral("/fichero")));
    const auto r = extraer(construir({{.nombre = "enlace/dentro.txt", .datos = "x"},
                                      {.nombre = "fichero", .datos = "reemplazo"}}));
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.processed, 1);
    ASSERT_EQ(fallos.size(), 1u);
    // Writing through the folder link fails with native error 20; the file link is replaced, and
    // nothing is written outside.
    EXPECT_EQ(fallos[0].nativo, 20);
    EXPECT_TRUE(QDir(fuera).isEmpty());
    // The link itself was replaced by a plain file.
    EXPECT_FALSE(QFileInfo(base() + QStringLiteral("/fichero")).isSymLink());
    EXPECT_EQ(leer(base() + QStringLiteral("/fichero")), "reemplazo");
}

TEST_F(Extraccion, symlinkEntry_writtenAsPlainFile_laterEntriesCannotGoThroughIt) {
    // Unix mode of a symbolic link with permissions 777, in the upper 16 bits of the external
    // attributes.
    const uint32_t enlace = (0120777u << 16);
    const QString fuera = tmp.filePath(QStringLiteral("fuera"));
    QDir().mkpath(fuera);
    const auto r = extraer(construir({{.nombre = "link",
                                       .datos = "/etc/passwd",
                                       .metodo = 0,
                                       .madeBy = 0x031E,
                                       .atributos = enlace},
                                      {.nombre = "dir",
                                       .datos = fuera.toUtf8(),
                                       .metodo = 0,
                                       .madeBy = 0x031E,
                                       .atributos = enlace},
                                      {.nombre = "dir/malo.txt", .datos = "x"}}));
    // Both link entries are written as plain files; "dir/malo.txt" fails because "dir" is then a
    // file and not a folder.
    EXPECT_EQ(r.processed, 2);
    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(QDir(fuera).isEmpty());
    const QFileInfo fi(base() + QStringLiteral("/link"));
    EXPECT_FALSE(fi.isSymLink());
    EXPECT_TRUE(fi.isFile());
    EXPECT_EQ(leer(fi.filePath()), "/etc/passwd");
    // The 777 of a link entry is not copied: the file gets neither write for others nor execute
    // for the owner.
    EXPECT_EQ(fi.permissions() & (QFile::WriteOther | QFile::ExeOwner), QFile::Permissions());
}

TEST_F(Extraccion, deflateBomb_stopsAtDeclaredSizeWithSmallMemory) {
    // The entry declares 1000 bytes but its stream inflates to 256 MiB.
    const QByteArray bomba = deflateCeros(uint64_t{256} << 20); // 256 MiB of zeros, about 256 KB
    rusage antes{};
    getrusage(RUSAGE_SELF, &antes);
    const auto r = extraer(
        construir({{.nombre = "bomba", .datos = QByteArray(1000, '\0'), .comprimido = bomba}}));
    rusage despues{};
    getrusage(RUSAGE_SELF, &despues);
    EXPECT_EQ(r.failed, 1);
    ASSERT_EQ(fallos.size(), 1u);
    EXPECT_EQ(fallos[0].nativo, 8);
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("/bomba")));
    // ru_maxrss is in KiB, so the peak may grow by less than 16 MiB; the inflating must stop near
    // the declared size and not keep the whole output.
    EXPECT_LT(despues.ru_maxrss - antes.ru_maxrss, 16 * 1024); // KiB
}

TEST_F(Extraccion, unixModes_programsComeOutExecutable_readOnlyStaysReadOnly) {
    const auto r = extraer(construir({
        {.nombre = "programa",
         .datos = "#!/bin/sh\n",
         .madeBy = 0x031E,
         .atributos = (0100755u << 16)},
        {.nombre = "dos.txt", .datos = "x", .madeBy = 20, .atributos = 0x21},
        {.nombre = "suid", .datos = "x", .madeBy = 0x031E, .atributos = (0104755u << 16)},
    }));
    EXPECT_TRUE(r.ok());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(base() + QStringLiteral("/programa")).constData(), &st), 0);
    // Unix mode 0755 is kept as it is.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(QFile::encodeName(base() + QStringLiteral("/dos.txt")).constData(), &st), 0);
    // DOS attribute 0x21 includes read-only, so the file gets no write bit.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    ASSERT_EQ(stat(QFile::encodeName(base() + QStringLiteral("/suid")).constData(), &st), 0);
    // The setuid bit of 04755 is dropped; only 0755 remains.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST_F(Extraccion, fileTimesComeFromTheEntry) {
    extraer(construir({{.nombre = "f", .datos = "x"}}));
    const QDateTime t = QFileInfo(base() + QStringLiteral("/f")).lastModified();
    // The expected time is the one construir writes into the entry, not the time of extraction.
    EXPECT_EQ(t, QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
}

TEST_F(Extraccion, overwriteModes_decideOverExistingFiles) {
    struct Caso {
        zf::TZFOverwriteMode modo;
        QDateTime fechaFichero;
        bool reemplaza;
    };
    const QDateTime antigua(QDate(2020, 1, 1), QTime(0, 0));
    const QDateTime nueva(QDate(2030, 1, 1), QTime(0, 0));
    // omIfNewer replaces only a file older than the entry, omIfOlder only a newer one; a file kept
    // counts as skipped, not failed.
    const Caso casos[] = {
        {zf::omAlways, nueva, true},    {zf::omNever, antigua, false},
        {zf::omIfNewer, antigua, true}, {zf::omIfNewer, nueva, false},
        {zf::omIfOlder, nueva, true},   {zf::omIfOlder, antigua, false},
    };
    const QByteArray archivo = construir({{.nombre = "f", .datos = "nuevo"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.modo));
        zip.CloseArchiveFile();
        QDir(base()).removeRecursively();
        const QString f = base() + QStringLiteral("/f");
        escribir(f, "viejo");
        QFile q(f);
        q.open(QIODevice::ReadWrite);
        // The time is set on the existing file after writing it, since writing would change it.
        q.setFileTime(c.fechaFichero, QFileDevice::FileModificationTime);
        q.close();
        zip.Options.OverwriteMode = c.modo;
        const auto r = extraer(archivo);
        EXPECT_EQ(leer(f), c.reemplaza ? QByteArray("nuevo") : QByteArray("viejo"));
        EXPECT_EQ(r.processed, c.reemplaza ? 1 : 0);
        EXPECT_EQ(r.skipped, c.reemplaza ? 0 : 1);
    }
}

TEST_F(Extraccion, readOnlyTarget_replacedOnlyWithReplaceReadOnly) {
    for (const bool reemplazar : {true, false}) {
        zip.CloseArchiveFile();
        QDir(base()).removeRecursively();
        const QString f = base() + QStringLiteral("/f");
        escribir(f, "viejo");
        // Owner read only: the file has no write permission.
        QFile::setPermissions(f, QFile::ReadOwner);
        zip.Options.ReplaceReadOnly = reemplazar;
        extraer(construir({{.nombre = "f", .datos = "nuevo"}}));
        EXPECT_EQ(leer(f), reemplazar ? QByteArray("nuevo") : QByteArray("viejo"));
    }
}

TEST_F(Extraccion, failureActions_retryIgnoreAbort) {
    const QByteArray archivo =
        construir({{.nombre = "malo", .datos = "x", .crc = 1u}, {.nombre = "bueno", .datos = "y"}});
    // Abort on the first entry stops the run before the valid second entry.
    respuesta = zf::fxaAbort;
    auto r = extraer(archivo);
    EXPECT_TRUE(r.aborted);
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("/bueno")));

    zip.CloseArchiveFile();
    fallos.clear();
    int intentos = 0;
    zip.OnProcessFileFailure = [&](zf::TZFBaseArchiver*, const QString&, zf::TZFProcessOperation,
                                   int, int, const QString&, zf::TZFAction& a) {
        // Two retries and then ignore: the handler runs three times, and the second entry is still
        // extracted.
        a = ++intentos < 3 ? zf::fxaRetry : zf::fxaIgnore;
    };
    r = extraer(archivo);
    EXPECT_EQ(intentos, 3);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.processed, 1);
    EXPECT_EQ(leer(base() + QStringLiteral("/bueno")), "y");
}

TEST_F(Extraccion, cancelAtOverallStart_extractsNothing) {
    zip.OnOverallProgress = [](zf::TZFBaseArchiver*, double, zf::TZFProcessOperation,
                               zf::TZFProgressPhase ph, bool& c) { c = ph == zf::ppStart; };
    const auto r = extraer(construir({{.nombre = "f", .datos = "x"}}));
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.processed, 0);
    EXPECT_FALSE(QFileInfo::exists(base() + QStringLiteral("/f")));
}

// Extraction with no archive open raises native error 13.
TEST_F(Extraccion, extractWithoutOpenArchive_raisesError13) {
    try {
        zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
        FAIL();
    } catch (const zf::EZFException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Archiver: Archive is not open - Native error: 00013"));
    }
}

TEST_F(Extraccion, fullDisk_cancelsSilentlyAndRemovesPartialFile) {
    QByteArray datos(4 << 20, 'z');
    const QByteArray archivo = construir({{.nombre = "a", .datos = "pequeño"},
                                          {.nombre = "b", .datos = datos},
                                          {.nombre = "c", .datos = "nunca"}});
    escribir(rutaZip(), archivo); // before the limit
    // 1 MiB: the small entry fits, the 4 MiB entry does not.
    LimiteFicheros limite(1 << 20);
    zip.FileName = rutaZip();
    zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
    zip.BaseDir = base();
    // A full disk with no OnDiskFull handler cancels the run without calling the failure event,
    // removes the partly written file and never reaches "c".
    const auto r = zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
    // Lifts the limit before the checks and teardown write anything.
    limite.quitar();
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(fallos.empty());
    EXPECT_EQ(arbol(base()), (std::map<QString, QByteArray>{{QStringLiteral("a"), "pequeño"}}));
}

TEST_F(Extraccion, diskFullHandlerAskingToRetry_writesAgainFromTheSamePlace) {
    // The handler frees room by raising the limit and asks for another try.
    QByteArray datos(3 << 20, 'q');
    const QByteArray archivo = construir({{.nombre = "b", .datos = datos, .metodo = 0}});
    escribir(rutaZip(), archivo);
    LimiteFicheros limite(1 << 20);
    int llamadas = 0;
    // Called once, for volume 0; lifting the limit and answering not to cancel makes the archiver
    // write the rest from where the write failed.
    zip.OnDiskFull = [&](zf::TZFBaseArchiver*, int volumen, const QString&, bool& cancelar) {
        ++llamadas;
        EXPECT_EQ(volumen, 0);
        limite.quitar();
        cancelar = false;
    };
    zip.FileName = rutaZip();
    zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
    zip.BaseDir = base();
    const auto r = zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
    limite.quitar();
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(r.ok());
    // The whole 3 MiB must match, so no part is lost or written twice across the retry.
    EXPECT_EQ(leer(base() + QStringLiteral("/b")), datos);
}

} // namespace

namespace {

TEST_F(Extraccion, extractCorruptedFiles_keepsTheFileWithoutError) {
    // With this flag a checksum error is neither reported nor does it remove the output file.
    zip.ExtractCorruptedFiles = true;
    const auto r = extraer(construir({{.nombre = "f", .datos = "contenido", .crc = 7u}}));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(fallos.empty());
    EXPECT_EQ(leer(base() + QStringLiteral("/f")), "contenido");
}

TEST_F(Extraccion, extractFileEvent_renamesEntries_unsafeNewNamesRefused) {
    // Names reach the event with backslashes; a new name with a backslash makes a folder, and
    // "..\\fuera" is refused like an unsafe name in the archive.
    zip.OnExtractFile = [](zf::TZFBaseArchiver*, QString& nombre, uint32_t&, const QByteArray&) {
        nombre = nombre == QStringLiteral("a\\uno.txt") ? QStringLiteral("renombrado\\uno.txt")
                                                        : QStringLiteral("..\\fuera");
    };
    const auto r = extraer(
        construir({{.nombre = "a/uno.txt", .datos = "1"}, {.nombre = "dos.txt", .datos = "2"}}));
    EXPECT_EQ(r.processed, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(arbol(base()),
              (std::map<QString, QByteArray>{{QStringLiteral("renombrado/"), {}},
                                             {QStringLiteral("renombrado/uno.txt"), "1"}}));
}

TEST_F(Extraccion, confirmProcessFileDeclined_skipsEntry) {
    // Declined entries count as skipped, not as failures, so the result stays ok.
    zip.OnConfirmProcessFile = [](zf::TZFBaseArchiver*, const QString& f, zf::TZFProcessOperation,
                                  bool& c) { c = f != QStringLiteral("no.txt"); };
    const auto r = extraer(
        construir({{.nombre = "no.txt", .datos = "1"}, {.nombre = "si.txt", .datos = "2"}}));
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.processed, 1);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(arbol(base()), (std::map<QString, QByteArray>{{QStringLiteral("si.txt"), "2"}}));
}

TEST(SistemaZF, availableMemoryFromMeminfo) {
    // The MemAvailable value in kB is turned into bytes: 2048 kB gives 2048 × 1024.
    EXPECT_EQ(zf::sistema::memoriaDisponibleDe(
                  "MemTotal:  100 kB\nMemFree: 5 kB\nMemAvailable:   2048 kB\n"),
              2048u * 1024);
    // Text without a MemAvailable line gives 0.
    EXPECT_EQ(zf::sistema::memoriaDisponibleDe("MemTotal:  100 kB\n"), 0u);
    // The real system must report some available memory.
    EXPECT_GT(zf::sistema::memoriaDisponible(), 0u);
}

} // namespace
