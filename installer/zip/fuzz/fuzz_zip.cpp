// Opens arbitrary bytes as an archive, test-extracts every entry and
// extracts them into a scratch folder; a file that appears beside that
// folder is reported as a crash.
#include "installer/zip/TZipArchiver.h"

#include <QDir>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The scratch folder lies in memory (/dev/shm) where there is one: every
// input extracts its entries there, and on a disk each file costs a write.
std::filesystem::path carpetaTemporal() {
    std::error_code e;
    const std::filesystem::path memoria = "/dev/shm";
    return std::filesystem::is_directory(memoria, e) && access(memoria.c_str(), W_OK) == 0
               ? memoria
               : std::filesystem::temp_directory_path();
}

struct Entorno {
    int fd = memfd_create("zip_fuzz", 0);
    std::filesystem::path raiz = carpetaTemporal() / ("zip_fuzz_" + std::to_string(getpid()));
    Entorno() { std::filesystem::create_directories(raiz); }
    ~Entorno() { std::filesystem::remove_all(raiz); }
};

void ignorar(zf::TZFBaseArchiver*, const QString&, zf::TZFProcessOperation, int, int,
             const QString&, zf::TZFAction& a) {
    a = zf::fxaIgnore;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    static Entorno e;
    if (ftruncate(e.fd, 0) != 0 || pwrite(e.fd, datos, n, 0) != static_cast<ssize_t>(n))
        return 0;
    const QString base = QString::fromStdString((e.raiz / "base").string());
    zf::TZipArchiver zip;
    zip.Name = QStringLiteral("Archiver");
    zip.FileName = QStringLiteral("/proc/self/fd/%1").arg(e.fd);
    zip.Password = "clave";
    zip.OnProcessFileFailure = ignorar;
    zip.OnPassword = [](zf::TZFBaseArchiver*, const QString&, QByteArray&, bool& saltar) {
        saltar = true;
    };
    try {
        zip.OpenArchiveFile(zf::fmOpenRead);
        zip.TestByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
        zip.BaseDir = base;
        zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
    } catch (const zf::EZFException&) {
    } catch (const zf::EFOpenError&) {
    }
    zip.CloseArchiveFile();
    for (const auto& f : std::filesystem::directory_iterator(e.raiz)) {
        if (f.path().filename() != "base") {
            std::fprintf(stderr, "escaped the base folder: %s\n", f.path().c_str());
            std::abort();
        }
    }
    std::filesystem::remove_all(e.raiz / "base");
    return 0;
}
