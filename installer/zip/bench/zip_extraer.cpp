// zip_extraer ARCHIVE FOLDER: extracts every entry with the installer's
// reader, overwriting; for the benchmark and for trying archives by hand.
#include "installer/zip/TZipArchiver.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "use: zip_extraer ARCHIVE FOLDER\n");
        return 2;
    }
    zf::TZipArchiver zip;
    zip.Name = QStringLiteral("Archiver");
    int fallos = 0;
    zip.OnProcessFileFailure = [&](zf::TZFBaseArchiver*, const QString& f, zf::TZFProcessOperation,
                                   int, int, const QString& t, zf::TZFAction& a) {
        std::fprintf(stderr, "%s: %s\n", f.toLocal8Bit().constData(), t.toLocal8Bit().constData());
        ++fallos;
        a = zf::fxaIgnore;
    };
    try {
        zip.FileName = QString::fromLocal8Bit(argv[1]);
        zip.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
        zip.BaseDir = QString::fromLocal8Bit(argv[2]);
        const zf::TZFOperationResult r =
            zip.ExtractByMask(QStringLiteral("*.*"), zf::kTodosLosAtributos, QString());
        zip.CloseArchiveFile();
        return r.ok() ? 0 : 1;
    } catch (const zf::EZFException& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
    } catch (const zf::EFOpenError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
    }
    return 1;
}
