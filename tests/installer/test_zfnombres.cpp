// Name masks, entry selection by mask and attributes, and the path check
// that keeps entries inside the base folder.
#include "installer/zip/TZipArchiver.h"
#include "installer/zip/zfnombres.h"
#include "zipprueba.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace prueba::zip;
using zf::TZFBaseArchiver;

namespace {

QStringList lista(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return r;
}

TEST(MascarasZF, matchNameMask) {
    struct Caso {
        const char* nombre;
        const char* mascara;
        bool coincide;
    };
    const Caso casos[] = {
        {"a.txt", "*.*", true},
        {"sin", "*.*", true},
        {"x", "", false},
        {"LEEME.TXT", "leeme.txt", true},
        {"leeme.txt", "leeme.tx", false},
        {"a.txt", "*.txt", true},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"a.b.c", "*.c", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abcabd", "a*d", true},
        {"abcabc", "a*d", false},
        {"leeme", "leeme.", true},
        {"leeme.txt", "leeme.", false},
        {"leeme.", "leeme", true},
        {"ÑANDÚ.TXT", "ñandú.txt", true},
        {"x", "*", true},
        {"", "*", true},
        {"abc", "*b*", true},
        {"abc", "*x*", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TZFBaseArchiver::MatchNameMask(QString::fromUtf8(c.nombre),
                                                 QString::fromUtf8(c.mascara)),
                  c.coincide)
            << c.nombre << " ~ " << c.mascara;
}

TEST(MascarasZF, manyStars_doNotTakeExponentialTime) {
    const QString nombre(5000, u'a');
    EXPECT_FALSE(TZFBaseArchiver::MatchNameMask(nombre, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b")));
}

TEST(SeleccionZF, masksAndAttributesSelectEntries) {
    QTemporaryDir tmp;
    escribir(tmp.filePath(QStringLiteral("a.zip")),
             construir({{.nombre = "carpeta/", .datos = {}, .metodo = 0, .atributos = 0x10},
                        {.nombre = "carpeta/uno.txt", .datos = "1"},
                        {.nombre = "dos.TXT", .datos = "2"},
                        {.nombre = "oculto.bin", .datos = "3", .atributos = 0x22},
                        {.nombre = "LEEME", .datos = "4"}}));
    zf::TZipArchiver zip;
    zip.FileName = tmp.filePath(QStringLiteral("a.zip"));
    zip.OpenArchiveFile(zf::fmOpenRead);
    struct Caso {
        const char* mascara;
        int atributos;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"*.*", zf::kTodosLosAtributos,
         lista({"carpeta/", "carpeta/uno.txt", "dos.TXT", "oculto.bin", "LEEME"})},
        {"*.*", 0x2F, lista({"carpeta/uno.txt", "dos.TXT", "oculto.bin", "LEEME"})},
        {"*.*", 0x21, lista({"carpeta/uno.txt", "dos.TXT", "LEEME"})},
        {"*.txt", zf::kTodosLosAtributos, lista({"carpeta/uno.txt", "dos.TXT"})},
        {"leeme.", zf::kTodosLosAtributos, lista({"LEEME"})},
        {"carpeta\\*", zf::kTodosLosAtributos, lista({"carpeta/uno.txt"})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        zip.SelectByMask(QString::fromUtf8(c.mascara), c.atributos, QString());
        QStringList elegidos;
        for (int i = 0; i < zip.Count(); ++i)
            if (zip.Item(i).selected)
                elegidos << zip.Item(i).name;
        EXPECT_EQ(elegidos, c.esperados);
    }
    zf::TZFArchiveItem f;
    ASSERT_TRUE(zip.FindFirst(QStringLiteral("uno.txt"), f, zf::kTodosLosAtributos, QString()));
    EXPECT_EQ(f.FileName, QStringLiteral("uno.txt"));
    EXPECT_EQ(f.StoredPath, QStringLiteral("carpeta\\"));
    EXPECT_EQ(f.UncompressedSize, 1u);
    EXPECT_FALSE(zip.FindNext(f));
}

TEST(RutasZF, safeComponents) {
    struct Caso {
        const char* nombre;
        std::optional<QStringList> esperado;
    };
    const Caso casos[] = {
        {"a/b/c.txt", lista({"a", "b", "c.txt"})},
        {"a\\b\\c.txt", lista({"a", "b", "c.txt"})},
        {"./a//b", lista({"a", "b"})},
        {"carpeta/", lista({"carpeta", ""})},
        {"ab:c", lista({"ab:c"})},
        {"..", std::nullopt},
        {"a/../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\srv\\r\\f", std::nullopt},
        {"C:\\x", std::nullopt},
        {"z:x", std::nullopt},
        {"a\nb", std::nullopt},
        {"a\x7f", std::nullopt},
        {"...", lista({"..."})},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(zf::nombres::componentesSeguros(QString::fromUtf8(c.nombre)), c.esperado)
            << c.nombre;
}

} // namespace
