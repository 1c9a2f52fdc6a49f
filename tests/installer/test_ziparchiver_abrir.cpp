// Opening: the end record, the self-extracting prefix, ZIP64 records, entry
// names, and the rebuild from local headers when the directory is damaged.
#include "installer/zip/TZipArchiver.h"
#include "zipprueba.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace prueba::zip;

namespace {

// Fixture for opening archives: each test gets its own temporary folder and a fresh archiver, so
// files written by one test never reach another.
class Apertura : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    zf::TZipArchiver zip;

    // The expected messages of several tests begin with "Archiver:", so this name is part of the
    // text they compare.
    void SetUp() override { zip.Name = QStringLiteral("Archiver"); }
    // Writes the bytes to a file in the temporary folder and opens it for reading; a failed open
    // throws EZFException, which errorAlAbrir catches.
    void abrir(const QByteArray& archivo, const QString& nombre = QStringLiteral("a.zip")) {
        escribir(tmp.filePath(nombre), archivo);
        zip.FileName = tmp.filePath(nombre);
        zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
    }
    // Collects the decoded entry names in directory order, so tests compare both the names and
    // their order.
    QStringList nombres() const {
        QStringList r;
        for (int i = 0; i < zip.Count(); ++i)
            r << zip.Item(i).name;
        return r;
    }
    // Returns the exception text, or an empty string when the open succeeds; after a failure the
    // archiver must not be left active.
    QString errorAlAbrir(const QByteArray& archivo) {
        try {
            abrir(archivo);
        } catch (const zf::EZFException& e) {
            EXPECT_FALSE(zip.Active());
            return e.Message();
        }
        return QString();
    }
    // Test-extracts every entry; true when all checks pass.
    bool sanas() {
        bool ok = true;
        // The handler records any failure and answers ignore, so testing goes on through every
        // entry instead of stopping at the first bad one.
        zip.OnProcessFileFailure = [&](zf::TZFBaseArchiver*, const QString&,
                                       zf::TZFProcessOperation, int, int, const QString&,
                                       zf::TZFAction& a) {
            ok = false;
            a = zf::fxaIgnore;
        };
        // Needs both conditions: the event must stay silent and the operation result must report
        // success.
        const auto r = zip.TestByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
        return ok && r.ok();
    }
};

// Two entries, one of them in a subfolder, shared by most tests.
const std::vector<Entrada> kDos = {{.nombre = "uno.txt", .datos = "primero"},
                                   {.nombre = "dos/dos.txt", .datos = "segundo"}};

TEST_F(Apertura, plainArchive_withAndWithoutComment) {
    // The end record must be found both with no comment and with 100 bytes of comment after it.
    for (const QByteArray& comentario : {QByteArray(), QByteArray(100, 'c')}) {
        abrir(construir(kDos, comentario));
        EXPECT_EQ(nombres(),
                  (QStringList{QStringLiteral("uno.txt"), QStringLiteral("dos/dos.txt")}));
        EXPECT_EQ(zip.Comment(), comentario);
        EXPECT_FALSE(zip.Rebuilt());
        EXPECT_EQ(zip.StubSize(), 0);
        EXPECT_TRUE(sanas());
    }
}

TEST_F(Apertura, damagedDirectories_areRebuiltFromLocalHeaders) {
    struct Caso {
        const char* nombre;
        QByteArray archivo;
    };
    // bueno is an intact archive; each copy below damages one part of its directory or end record.
    const QByteArray bueno = construir(kDos);
    // Offset of the first central directory header, found by its signature.
    const qsizetype inicioDir = bueno.indexOf(QByteArray("PK\x01\x02", 4));
    QByteArray firmaMala = bueno;
    firmaMala[inicioDir + 2] = 9;
    QByteArray cuentaFFFF = bueno;
    // Bytes 8 to 11 of the 22-byte end record hold the two entry counts; 0xFFFF in both, with no
    // ZIP64 record, gives the counts no meaning.
    cuentaFFFF[bueno.size() - 22 + 8] = '\xFF';
    cuentaFFFF[bueno.size() - 22 + 9] = '\xFF';
    cuentaFFFF[bueno.size() - 22 + 10] = '\xFF';
    cuentaFFFF[bueno.size() - 22 + 11] = '\xFF';
    QByteArray cuentaGrande = bueno; // more entries than the directory can hold
    // The total count becomes 0x7530, that is 30000 entries, far more than the directory's bytes
    // can hold.
    cuentaGrande[bueno.size() - 22 + 10] = '\x30';
    cuentaGrande[bueno.size() - 22 + 11] = '\x75';
    QByteArray dirTruncado = bueno;
    // Cuts 30 bytes from inside the first central header, so every later field and header is
    // misplaced.
    dirTruncado.remove(inicioDir + 20, 30);
    // Every case must open through a rebuild from the local headers and still give both names and
    // sound data.
    const Caso casos[] = {
        {"trailing junk", bueno + "basura"},
        {"no end record", bueno.left(bueno.size() - 22)},
        {"wrong central signature", firmaMala},
        {"0xFFFF entries without ZIP64", cuentaFFFF},
        {"count beyond directory size", cuentaGrande},
        {"truncated directory", dirTruncado},
        {"end record too far from the end", bueno + QByteArray(70000, '\0')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrir(c.archivo);
        EXPECT_TRUE(zip.Rebuilt());
        EXPECT_EQ(nombres(),
                  (QStringList{QStringLiteral("uno.txt"), QStringLiteral("dos/dos.txt")}));
        EXPECT_TRUE(sanas());
    }
}

TEST_F(Apertura, rebuild_sizeZeroWithoutDescriptorIsFolder_descriptorGivesSizes) {
    QByteArray archivo =
        construir({{.nombre = "carpeta/", .datos = {}, .metodo = 0},
                   {.nombre = "desc.txt", .datos = "con descriptor", .descriptor = true}});
    // Dropping the 22-byte end record leaves no directory, which forces a rebuild.
    archivo.chop(22);
    abrir(archivo);
    ASSERT_TRUE(zip.Rebuilt());
    ASSERT_EQ(zip.Count(), 2);
    // A rebuilt stored entry of size zero with no data descriptor is taken as a folder (attribute
    // 0x10); the entry with a descriptor is a file (0x20) whose size, 14, comes from the
    // descriptor.
    EXPECT_EQ(zip.Item(0).header.externalAttributes, 0x10u);
    EXPECT_EQ(zip.Item(1).header.externalAttributes, 0x20u);
    EXPECT_EQ(zip.Item(1).uncompressedSize(), 14u);
    EXPECT_TRUE(sanas());
}

TEST_F(Apertura, noLocalHeaderAnywhere_isInvalidArchive_rejectedHeadersGiveEmptyArchive) {
    // Bytes with no local header signature anywhere cannot be rebuilt and raise native error 35.
    EXPECT_EQ(errorAlAbrir(QByteArray(5000, 'x')),
              QStringLiteral("Invalid archive file. - Native error: 00035"));
    QByteArray rechazado("PK\x03\x04", 4);
    // A local header whose bytes 18 to 21 claim 0x7FFFFFFF bytes, far more than the 100 that
    // follow, is rejected, so the open succeeds with no entries.
    rechazado += QByteArray(14, '\0') + QByteArray("\xFF\xFF\xFF\x7F", 4) + QByteArray(100, '\0');
    abrir(rechazado);
    EXPECT_EQ(zip.Count(), 0);
}

TEST_F(Apertura, missingFile_andNoRepair_raiseTheirErrors) {
    zip.FileName = tmp.filePath(QStringLiteral("no-existe.zip"));
    try {
        zip.OpenArchiveFile(zf::fmOpenRead);
        FAIL();
    } catch (const zf::EZFException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Archiver: File \"%1\" not found - Native error: 00012")
                      .arg(zip.FileName));
    }
    // A path with a trailing slash names the folder itself, which fails with native error 10 and
    // not with "not found".
    zip.FileName = tmp.path() + u'/';
    try {
        zip.OpenArchiveFile(zf::fmOpenRead);
        FAIL();
    } catch (const zf::EZFException& e) {
        EXPECT_EQ(e.NativeError(), 10);
    }
    // With repair off, one byte after the end record is no longer rebuilt around; the open fails
    // with native error 48.
    zip.setRepair(false);
    EXPECT_EQ(errorAlAbrir(construir(kDos) + "x"),
              QStringLiteral("Archiver: Archive is damaged. Open failed - Native error: 00048"));
}

TEST_F(Apertura, programInFront_offsetsShiftedOnlyWhenNotCounted) {
    const QByteArray programa(10000, 'M');
    // With ajustado false, the offsets stored in the archive ignore the 10000-byte program; with
    // true they include it. Either way the archiver must report offset 10000 for the first entry,
    // without a rebuild.
    for (const bool ajustado : {false, true}) {
        SCOPED_TRACE(ajustado);
        abrir(programa + construir(kDos, {}, ajustado ? 10000 : 0), QStringLiteral("sfx.exe"));
        EXPECT_FALSE(zip.Rebuilt());
        EXPECT_EQ(zip.StubSize(), 10000);
        EXPECT_EQ(zip.Item(0).localHeaderOffset(), 10000u);
        EXPECT_TRUE(sanas());
        zip.CloseArchiveFile();
    }
}

// A data descriptor on the first entry must not upset the finding of the program's length.
TEST_F(Apertura, programInFront_firstEntryWithDataDescriptor_opensCorrectly) {
    std::vector<Entrada> e = kDos;
    e[0].descriptor = true;
    abrir(QByteArray(10000, 'M') + construir(e), QStringLiteral("sfx.exe"));
    EXPECT_FALSE(zip.Rebuilt());
    EXPECT_EQ(zip.Item(0).localHeaderOffset(), 10000u);
    EXPECT_TRUE(sanas());
}

// A ZIP64 end record and locator in front of the plain end record.
QByteArray conZip64(const QByteArray& zip, uint32_t desplazamiento, bool conRegistro = true) {
    const qsizetype fin = zip.size() - 22;
    const QByteArray er = zip.mid(fin);
    const auto u32 = [&](int o) {
        return static_cast<uint32_t>(static_cast<unsigned char>(er[o]) |
                                     static_cast<unsigned char>(er[o + 1]) << 8 |
                                     static_cast<unsigned char>(er[o + 2]) << 16 |
                                     static_cast<unsigned char>(er[o + 3]) << 24);
    };
    // The directory size, directory offset and total entry count are read from the plain end
    // record at offsets 12, 16 and 10, little-endian.
    const uint32_t tamDir = u32(12);
    const uint32_t offDir = u32(16);
    const uint16_t n = static_cast<uint16_t>(static_cast<unsigned char>(er[10]) |
                                             static_cast<unsigned char>(er[11]) << 8);
    QByteArray r = zip.left(fin);
    const uint64_t pos64 = static_cast<uint64_t>(r.size()) + desplazamiento;
    if (conRegistro) {
        // ZIP64 end record: signature, 44 bytes of record after the size field, versions 45, disk
        // numbers zero, both counts, directory size and offset.
        le32(r, 0x06064B50);
        le64(r, 44);
        le16(r, 45);
        le16(r, 45);
        le32(r, 0);
        le32(r, 0);
        le64(r, n);
        le64(r, n);
        le64(r, tamDir);
        le64(r, offDir);
    }
    // Locator: signature, disk zero, position of the ZIP64 record, one disk in total.
    le32(r, 0x07064B50);
    le32(r, 0);
    le64(r, pos64);
    le32(r, 1);
    QByteArray er2 = er;
    // Bytes 8 to 19 of the plain end record (both counts, directory size and offset) are set to
    // all ones, so only the ZIP64 record can give them.
    for (int i = 8; i < 20; ++i)
        er2[i] = '\xFF';
    return r + er2;
}

TEST_F(Apertura, zip64EndRecords_foundAlsoBehindAProgram) {
    abrir(conZip64(construir(kDos), 0));
    EXPECT_TRUE(zip.IsZip64());
    EXPECT_FALSE(zip.Rebuilt());
    EXPECT_EQ(zip.Count(), 2);
    EXPECT_TRUE(sanas());
    zip.CloseArchiveFile();
    // The locator was written without the 5000-byte program, so the archiver must correct its
    // position by the program's length.
    abrir(QByteArray(5000, 'M') + conZip64(construir(kDos), 0), QStringLiteral("sfx.exe"));
    EXPECT_TRUE(zip.IsZip64());
    // The second entry follows the first's 30-byte local header, its 7-byte name and 9 more bytes,
    // so offsets keep their order behind the program.
    EXPECT_EQ(zip.Item(1).localHeaderOffset(), zip.Item(0).localHeaderOffset() + 30 + 7 + 9);
    EXPECT_TRUE(sanas());
    zip.CloseArchiveFile();
    // A locator with no ZIP64 record where it points fails with native error 40 and no rebuild.
    EXPECT_EQ(errorAlAbrir(conZip64(construir(kDos), 0, false)),
              QStringLiteral("Cannot find Zip64 directory end record - Native error: 00040"));
    // A locator pointing at the end of the 64-bit range.
    QByteArray lejos = conZip64(construir(kDos), 0, false);
    // The locator is the 20 bytes before the end record; its bytes 8 to 15 become
    // 0x7FFFFFFFFFFFFFFF, little-endian, so the top byte is 0x7F.
    for (int k = 0; k < 8; ++k)
        lejos[lejos.size() - 22 - 20 + 8 + k] = static_cast<char>(k == 7 ? 0x7F : 0xFF);
    EXPECT_EQ(errorAlAbrir(lejos),
              QStringLiteral("Cannot find Zip64 directory end record - Native error: 00040"));
}

TEST_F(Apertura, zip64ExtraField_givesSizesAndOffset) {
    Entrada e{.nombre = "grande", .datos = "contenido", .metodo = 0};
    QByteArray extra;
    // ZIP64 extra field: tag 1 and 24 bytes holding the uncompressed size 9, the compressed size 9
    // and the local header offset 0; the entry is stored, so both sizes equal the 9 bytes of data.
    le16(extra, 1);
    le16(extra, 24);
    le64(extra, 9);
    le64(extra, 9);
    le64(extra, 0);
    e.extraCentral = extra;
    QByteArray archivo = construir({e});
    // Saturate the sizes and the offset of the central header.
    const qsizetype c = archivo.indexOf(QByteArray("PK\x01\x02", 4));
    // Central header offsets 20, 24 and 42 hold the compressed size, the uncompressed size and the
    // local header offset; all ones sends the reader to the extra field.
    for (int o : {20, 24, 42})
        for (int k = 0; k < 4; ++k)
            archivo[c + o + k] = '\xFF';
    abrir(archivo);
    ASSERT_FALSE(zip.Rebuilt());
    EXPECT_TRUE(zip.Item(0).zip64);
    EXPECT_EQ(zip.Item(0).uncompressedSize(), 9u);
    EXPECT_EQ(zip.Item(0).localHeaderOffset(), 0u);
    EXPECT_TRUE(sanas());
}

TEST_F(Apertura, entryNames_decodedByFlagsFieldsAndMaker) {
    QByteArray nucx("NUCX", 4);
    le32(nucx, 3);
    nucx += QByteArray("\xF1\x00"
                       "a\x00"
                       "\x3B\x04",
                       6); // ñ a л
    // The decoded name of the "nu" entry is expected to come from this field.
    QByteArray campoNU;
    le16(campoNU, 0x554E);
    le16(campoNU, static_cast<uint32_t>(nucx.size()));
    campoNU += nucx;
    const QByteArray crudoUp = "up.txt";
    QByteArray up;
    // Unicode path field: version 1, the CRC of the raw name, then the UTF-8 name; 5 counts the
    // version byte and the CRC.
    le16(up, 0x7075);
    const QByteArray utf8 = QString::fromUtf8("über.txt").toUtf8();
    le16(up, static_cast<uint32_t>(5 + utf8.size()));
    up += '\x01';
    le32(up, crc(crudoUp));
    up += utf8;
    QByteArray upMalo = up;
    upMalo[5] = static_cast<char>(upMalo[5] ^ 1); // CRC of another name: ignored
    // Names are read through CP850 unless the UTF-8 flag is set, or a Unix maker gives valid
    // UTF-8; a Unix name that is not valid UTF-8 still goes through CP850, so 0xF1 becomes ±.
    abrir(construir({
        {.nombre = "a\xA4o.txt", .datos = "1"},                       // DOS, CP850
        {.nombre = "b\xC3\xB1o.txt", .datos = "2", .flags = 0x0800},  // UTF-8 flag
        {.nombre = "c\xC3\xB1o.txt", .datos = "3", .madeBy = 0x031E}, // Unix, valid UTF-8
        {.nombre = "d\xF1o.txt", .datos = "4", .madeBy = 0x031E},     // Unix, not UTF-8
        {.nombre = "nu", .datos = "5", .extraCentral = campoNU},
        {.nombre = crudoUp, .datos = "6", .extraCentral = up},
        {.nombre = "up2.txt", .datos = "7", .extraCentral = upMalo},
        {.nombre = QByteArray("corte\0oculto", 12), .datos = "8"},
    }));
    EXPECT_EQ(nombres(),
              (QStringList{QString::fromUtf8("año.txt"), QString::fromUtf8("bño.txt"),
                           QString::fromUtf8("cño.txt"), QString::fromUtf8("d±o.txt"),
                           QString::fromUtf8("ñaл"), QString::fromUtf8("über.txt"),
                           QStringLiteral("up2.txt"), QString::fromUtf8("corte\0oculto", 12)}));
    zip.CloseArchiveFile();
    // With OEM names off, the same byte 0xA4 decodes as ¤ and not ñ.
    zip.Options.OEMFileNames = false;
    abrir(construir({{.nombre = "a\xA4o.txt", .datos = "1"}}));
    EXPECT_EQ(nombres(), QStringList{QString::fromUtf8("a¤o.txt")});
}

TEST_F(Apertura, emptyNameFollowedByAnother_failsWithBrokenNameIndex) {
    // The directory fails on the second name, and so does its rebuild.
    EXPECT_EQ(
        errorAlAbrir(construir({{.nombre = "", .datos = "x"}, {.nombre = "b", .datos = "y"}})),
        QStringLiteral("Hashed list of file names is invalid - Native error: 00059"));
    // One empty name alone is no problem.
    abrir(construir({{.nombre = "a", .datos = "x"}, {.nombre = "", .datos = "y"}}));
    // An empty name in last place opens without a rebuild.
    EXPECT_FALSE(zip.Rebuilt());
}

TEST_F(Apertura, afterOpenEvent_andCloseResetsState) {
    int llamadas = 0;
    // AfterOpen must run once for each successful open.
    zip.AfterOpen = [&](zf::TZFBaseArchiver*) { ++llamadas; };
    abrir(construir(kDos));
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(zip.Active());
    zip.CloseArchiveFile();
    EXPECT_FALSE(zip.Active());
    // Closing clears the entry list as well as the active state.
    EXPECT_EQ(zip.Count(), 0);
}

TEST_F(Apertura, installerExecutableWithoutArchive_opensEmptyOrFails) {
    // A program whose code holds the signature bytes but no usable header.
    QByteArray programa(20000, 'x');
    // The signature at offset 500 and a large value 20 bytes later give a header that cannot be
    // used, so the open ends with no entries and no error.
    programa.replace(500, 4, QByteArray("PK\x03\x04", 4));
    programa.replace(520, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
    abrir(programa, QStringLiteral("colocador.exe"));
    EXPECT_EQ(zip.Count(), 0);
}

} // namespace

namespace {

TEST_F(Apertura, createMode_writesAnEmptyArchiveOnClose) {
    zip.FileName = tmp.filePath(QStringLiteral("nuevo.zip"));
    zip.OpenArchiveFile(zf::fmCreate);
    EXPECT_EQ(zip.Count(), 0);
    zip.CloseArchiveFile();
    // Closing a newly created archive with no entries writes only a 22-byte end record: its
    // signature and 18 zero bytes.
    EXPECT_EQ(leer(zip.FileName), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    zip.OpenArchiveFile(zf::fmOpenRead);
    EXPECT_EQ(zip.Count(), 0);
    EXPECT_FALSE(zip.Rebuilt());
}

// Modes 0 to 9 are accepted; 10 raises native error 5.
TEST_F(Apertura, compressionModeAbove9_raisesError5) {
    try {
        zip.setCompressionMode(10);
        FAIL();
    } catch (const zf::EZFException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Archiver: Invalid compression mode. Mode must be in "
                                              "[0-9] range - Native error: 00005"));
    }
    EXPECT_EQ(zip.CurrentVersion(), QStringLiteral("3.02 "));
}

} // namespace
