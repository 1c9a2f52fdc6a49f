// The item table's growth and the name index's lookups and errors.
#include "installer/zip/zfdirarray.h"
#include "installer/zip/zferrores.h"

#include <gtest/gtest.h>

using zf::TDirItem;
using zf::TZFDirArray;

namespace {

TDirItem item(const char* nombre) {
    TDirItem it;
    it.name = QString::fromUtf8(nombre);
    return it;
}

int codigo(const std::function<void()>& f) {
    try {
        f();
    } catch (const zf::EZFException& e) {
        return e.NativeError();
    }
    return -1;
}

TEST(TablaItems, growsInDoublingSteps) {
    TZFDirArray t;
    t.setCount(1);
    EXPECT_EQ(t.capacity(), 1000);
    t.setCount(1001);
    EXPECT_EQ(t.capacity(), 3000);
    TZFDirArray u;
    u.setCount(50000);
    EXPECT_EQ(u.capacity(), 50000);
    u.setCount(0);
    EXPECT_EQ(u.capacity(), 0);
}

TEST(TablaItems, namesDifferingInCase_lookupFindsTheLastAdded) {
    TZFDirArray t;
    t.setCount(3);
    t.setItemName(0, QStringLiteral("Leeme.TXT"));
    t.setItemName(1, QStringLiteral("otro"));
    t.setItemName(2, QStringLiteral("LEEME.txt"));
    EXPECT_EQ(t.indexOfName(QStringLiteral("leeme.txt")), 2);
    EXPECT_EQ(t.indexOfName(QStringLiteral("OTRO")), 1);
    EXPECT_EQ(t.indexOfName(QStringLiteral("nada")), -1);
}

TEST(TablaItems, indexErrors) {
    TZFDirArray t;
    t.setCount(6);
    for (int i = 0; i < 3; ++i)
        t.setItemName(i, QStringLiteral("n%1").arg(i));
    EXPECT_EQ(codigo([&] { t.replace(5, item("x")); }), 58);
    EXPECT_EQ(codigo([&] { t.replace(6, item("x")); }), 1);
    EXPECT_EQ(codigo([&] { t.get(6); }), 2);
    EXPECT_EQ(codigo([&] { t.item(-1); }), 3);
    EXPECT_EQ(codigo([&] { t.remove(7); }), 4);

    TZFDirArray v;
    v.setCount(2);
    v.setItemName(0, QString());
    EXPECT_EQ(codigo([&] { v.setItemName(1, QStringLiteral("b")); }), 59);
}

TEST(TablaItems, deleteMovesLaterItemsDown_lookupsFollow) {
    TZFDirArray t;
    t.setCount(4);
    const char* nombres[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        t.replace(i, item(nombres[i]));
    t.remove(1);
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t.item(1).name, QStringLiteral("c"));
    EXPECT_EQ(t.indexOfName(QStringLiteral("c")), 1);
    EXPECT_EQ(t.indexOfName(QStringLiteral("d")), 2);
    EXPECT_EQ(t.indexOfName(QStringLiteral("b")), -1);
}

TEST(TablaItems, manyNames_hashRebuiltAndStillExact) {
    TZFDirArray t;
    const int n = 12000;
    t.setCount(n);
    for (int i = 0; i < n; ++i) {
        t.setItemName(i, QStringLiteral("carpeta/Fichero%1.dat").arg(i));
    }
    for (int i = 0; i < n; i += 997)
        EXPECT_EQ(t.indexOfName(QStringLiteral("CARPETA/fichero%1.DAT").arg(i)), i);
    EXPECT_GE(t.nameIndex().nameBuckets(), 1000);
    t.clear();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.indexOfName(QStringLiteral("carpeta/fichero1.dat")), -1);
}

TEST(TablaItems, pairNames_foundByTheirNamePart) {
    TZFDirArray t;
    t.setCount(2);
    t.setItemName(0, QStringLiteral("Clave=valor"));
    t.setItemName(1, QStringLiteral("sin igual"));
    EXPECT_EQ(t.nameIndex().indexOfName(QStringLiteral("clave")), 0);
    EXPECT_EQ(t.nameIndex().indexOfName(QStringLiteral("sin igual")), -1);
}

} // namespace
