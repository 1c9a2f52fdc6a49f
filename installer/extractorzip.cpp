#include "installer/extractorzip.h"

#include "installer/zip/zipforge.h"

namespace colocador {

ResultadoExtraccion ExtractorZip::extraer(const QString& archivo, const QString& carpeta) {
    zf::TZipForge Archiver;
    Archiver.Name = QStringLiteral("Archiver");
    Archiver.Dialogos = dialogos_;
    Archiver.ExtractCorruptedFiles = false;
    Archiver.SpanningMode = zf::smNone;
    Archiver.InMemory = false;
    Archiver.Zip64Mode = zf::zmDisabled;
    Archiver.UnicodeFilenames = true;
    Archiver.Options.ShareMode = zf::smShareCompat;
    Archiver.Options.FlushBuffers = true;
    Archiver.Options.OEMFileNames = true;
    Archiver.setCompressionLevel(zf::clMax);
    Archiver.setCompressionMode(9);

    ResultadoExtraccion r;
    try {
        Archiver.Options.OverwriteMode = zf::omAlways;
        Archiver.FileName = archivo;
        Archiver.OpenArchiveFile(zf::fmOpenReadShareDenyNone);
        r.abierto = true;
        r.total = Archiver.Count();
        Archiver.BaseDir = carpeta;
        const zf::TZFOperationResult op =
            Archiver.ExtractByMask(QStringLiteral("*.*"), 10431, QString());
        Archiver.CloseArchiveFile();
        r.escritas = op.processed;
        r.abortada = op.aborted || op.cancelled;
    } catch (const zf::EZFException& e) {
        r.abierto = false;
        r.error = e.Message();
    } catch (const zf::EFOpenError& e) {
        r.abierto = false;
        r.error = e.Message();
    } catch (const std::exception& e) {
        // Not an archive error (memory, system): still no success.
        r.abierto = false;
        r.error = QString::fromLocal8Bit(e.what());
    }
    return r;
}

} // namespace colocador
