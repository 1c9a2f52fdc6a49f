// Pages mapped ahead of filling, and whole files read into such pages.
#include "platform/paginas.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

const std::size_t kPagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

// Whether each page of [p, p + paginas pages) is in memory.
std::vector<bool> residentes(void* p, std::size_t paginas) {
    std::vector<unsigned char> v(paginas);
    EXPECT_EQ(mincore(p, paginas * kPagina, v.data()), 0) << std::strerror(errno);
    std::vector<bool> r;
    for (unsigned char c : v)
        r.push_back((c & 1) != 0);
    return r;
}

// Anonymous memory, as the zeroed tables and large buffers are.
struct Mapa {
    explicit Mapa(std::size_t paginas)
        : n(paginas * kPagina), p(static_cast<char*>(mmap(nullptr, n, PROT_READ | PROT_WRITE,
                                                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {}
    ~Mapa() { munmap(p, n); }
    std::size_t n;
    char* p;
};

} // namespace

TEST(Paginas, mapsEveryPageThatHoldsTheRangeAndChangesNothing) {
    Mapa m(8);
    ASSERT_NE(m.p, MAP_FAILED);
    m.p[5 * kPagina + 7] = 'x'; // one page already in use, with its content
    ASSERT_EQ(residentes(m.p, 8), std::vector<bool>({0, 0, 0, 0, 0, 1, 0, 0}));
    // From the middle of page 1 to the first byte of page 6.
    plataforma::mapeaPaginas(m.p + kPagina + 100, 4 * kPagina + 1);
    const std::vector<bool> tras = residentes(m.p, 8);
    if (tras[1] == false)
        GTEST_SKIP() << "this kernel maps pages only when they are touched";
    EXPECT_EQ(tras, std::vector<bool>({0, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(m.p[5 * kPagina + 7], 'x');
    for (std::size_t i = kPagina; i < 5 * kPagina; ++i)
        ASSERT_EQ(m.p[i], 0) << i;
}

TEST(Paginas, nothingToMapIsNoFault) {
    plataforma::mapeaPaginas(nullptr, 100);
    char c = 'a';
    plataforma::mapeaPaginas(&c, 0);
    EXPECT_EQ(c, 'a');
}

TEST(Paginas, readsTheRestOfAFileAsReadAllDoes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        qint64 desde;
    };
    QByteArray grande(3 * static_cast<qsizetype>(kPagina) + 17, '\0');
    for (qsizetype i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<char>(i * 7);
    const Caso casos[] = {
        {"empty file", QByteArray(), 0},
        {"small text", QByteArrayLiteral("MATERIAS\r\nlinea 2\n"), 0},
        {"several pages from the start", grande, 0},
        {"several pages after a header", grande, 54},
        {"read to its end already", grande, grande.size()},
    };
    for (const Caso& c : casos) {
        const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));
        {
            QFile w(ruta);
            ASSERT_TRUE(w.open(QIODevice::WriteOnly));
            ASSERT_EQ(w.write(c.contenido), c.contenido.size());
        }
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nombre;
        ASSERT_TRUE(f.seek(c.desde)) << c.nombre;
        EXPECT_EQ(plataforma::leeResto(f), c.contenido.mid(c.desde)) << c.nombre;
        EXPECT_EQ(f.error(), QFileDevice::NoError) << c.nombre;
        EXPECT_TRUE(f.atEnd()) << c.nombre;
    }
}

TEST(Paginas, aFileWithoutAKnownSizeIsReadToItsEnd) {
    // The kernel's own files say size 0 and still hold text.
    QFile f(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plataforma::leeResto(f).startsWith("Name:"));
}
