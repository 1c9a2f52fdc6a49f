// The event dispatchers: each raises its event, or applies the default when
// no handler is assigned (a dialog through DialogosZF, or a fixed answer).
#include "installer/zip/zfestado.h"
#include "platform/codigo1252.h"

#include <QFileInfo>
#include <optional>
#include <vector>

namespace zf {

void TZFBaseArchiver::DoOnOverallProgress(double Progress, TZFProcessOperation Operation,
                                          TZFProgressPhase Phase, bool& Cancel) {
    Cancel = false;
    if (OnOverallProgress)
        OnOverallProgress(this, Progress, Operation, Phase, Cancel);
}

void TZFBaseArchiver::DoOnFileProgress(const QString& FileName_, double Progress,
                                       TZFProcessOperation Operation, TZFProgressPhase Phase,
                                       bool& Cancel) {
    Cancel = false;
    if (OnFileProgress) {
        QString n = FileName_;
        n.replace(u'/', u'\\');
        OnFileProgress(this, n, Progress, Operation, Phase, Cancel);
    }
}

void TZFBaseArchiver::DoOnCopyTempFileProgress(double Progress, TZFProgressPhase Phase,
                                               bool& Cancel) {
    Cancel = false;
    if (OnCopyTempFileProgress)
        OnCopyTempFileProgress(this, Progress, Phase, Cancel);
}

namespace {
DialogosZF::Boton preguntar(DialogosZF* d, const QString& texto,
                            const std::vector<DialogosZF::Boton>& botones) {
    return d ? d->confirmar(texto, botones) : DialogosZF::Ninguno;
}
} // namespace

void TZFBaseArchiver::DoOnConfirmOverwrite(const QString& SourceFileName, QString& DestFileName,
                                           bool& Confirm) {
    if (OnConfirmOverwrite) {
        OnConfirmOverwrite(this, SourceFileName, DestFileName, Confirm);
        return;
    }
    const auto r = preguntar(
        Dialogos, textos::sobrescribir(DestFileName, SourceFileName),
        {DialogosZF::Oui, DialogosZF::Non, DialogosZF::NonPourTout, DialogosZF::OuiPourTout});
    Confirm = r == DialogosZF::Oui || r == DialogosZF::OuiPourTout;
    if (r == DialogosZF::NonPourTout)
        Options.OverwriteMode = omNever;
    else if (r == DialogosZF::OuiPourTout)
        Options.OverwriteMode = omAlways;
}

void TZFBaseArchiver::DoOnConfirmProcessFile(const QString& FileName_,
                                             TZFProcessOperation Operation, bool& Confirm) {
    Confirm = true;
    if (OnConfirmProcessFile)
        OnConfirmProcessFile(this, FileName_, Operation, Confirm);
}

void TZFBaseArchiver::DoOnPassword(const QString& FileName_, QByteArray& NewPassword,
                                   bool& SkipFile) {
    if (OnPassword) {
        OnPassword(this, FileName_, NewPassword, SkipFile);
        return;
    }
    std::optional<QString> r;
    if (Dialogos)
        r = Dialogos->pedirTexto(textos::contrasena(FileName_), textos::etiquetaContrasena(),
                                 plataforma::desde1252(std::string_view(
                                     Password.constData(), static_cast<size_t>(Password.size()))));
    if (r) {
        const std::string b = plataforma::a1252(*r);
        NewPassword = QByteArray(b.data(), static_cast<qsizetype>(b.size()));
        SkipFile = false;
    } else {
        SkipFile = true;
    }
}

void TZFBaseArchiver::DoOnProcessFileFailure(const QString& FileName_,
                                             TZFProcessOperation Operation, int NativeError,
                                             int ErrorCode, const QString& ErrorMessage,
                                             TZFAction& Action) {
    Action = fxaIgnore;
    if (OnProcessFileFailure) {
        OnProcessFileFailure(this, FileName_, Operation, NativeError, ErrorCode, ErrorMessage,
                             Action);
        return;
    }
    if (NativeError == 45) {
        Action = fxaAbort;
        return;
    }
    DialogosZF::Boton r;
    if (NativeError == 61)
        r = preguntar(Dialogos, ErrorMessage, {DialogosZF::Abandonner, DialogosZF::Ignorer});
    else
        r = preguntar(Dialogos, textos::fallo(ErrorMessage),
                      {DialogosZF::Abandonner, DialogosZF::Retenter, DialogosZF::Ignorer});
    Action = r == DialogosZF::Retenter ? fxaRetry : r == DialogosZF::Ignorer ? fxaIgnore : fxaAbort;
}

void TZFBaseArchiver::DoOnRequestBlankVolume(int VolumeNumber, QString& VolumeFileName,
                                             bool& Cancel) {
    Cancel = false;
    if (OnRequestBlankVolume) {
        OnRequestBlankVolume(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::discoEnBlanco(VolumeNumber + 1),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
}

void TZFBaseArchiver::DoOnRequestFirstVolume(QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnRequestFirstVolume) {
        OnRequestFirstVolume(this, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::primerDisco(),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    else
        Cancel = !QFileInfo(VolumeFileName).isFile() && !(d_ && d_->creado);
}

void TZFBaseArchiver::DoOnRequestLastVolume(QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnRequestLastVolume) {
        OnRequestLastVolume(this, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning) {
        const std::vector<DialogosZF::Boton> b{DialogosZF::OK, DialogosZF::Annuler};
        auto r = preguntar(Dialogos, textos::ultimoDisco(), b);
        while (r == DialogosZF::OK && !QFileInfo(VolumeFileName).isFile())
            r = preguntar(Dialogos, textos::noEnDisco(VolumeFileName), b);
        Cancel = r != DialogosZF::OK;
    } else {
        Cancel = !QFileInfo(VolumeFileName).isFile();
    }
}

void TZFBaseArchiver::DoOnRequestMiddleVolume(int VolumeNumber, QString& VolumeFileName,
                                              bool& Cancel) {
    Cancel = false;
    if (OnRequestMiddleVolume) {
        OnRequestMiddleVolume(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning)
        Cancel = preguntar(Dialogos, textos::insertarDisco(VolumeNumber + 1),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    else
        Cancel = !QFileInfo(VolumeFileName).isFile();
}

void TZFBaseArchiver::DoOnDiskFull(int VolumeNumber, const QString& VolumeFileName, bool& Cancel) {
    Cancel = false;
    if (OnDiskFull) {
        OnDiskFull(this, VolumeNumber + 1, VolumeFileName, Cancel);
        return;
    }
    if (SpanningMode == smSpanning) {
        const int64_t limite =
            VolumeNumber == 0 ? SpanningOptions.FirstVolumeSize : SpanningOptions.VolumeSize;
        Cancel = preguntar(Dialogos, textos::discoLleno(limite, 0),
                           {DialogosZF::OK, DialogosZF::Annuler}) != DialogosZF::OK;
    } else {
        Cancel = true;
    }
}

void TZFBaseArchiver::DoOnStoreFile(QString& FileName_, uint32_t& FileAttr, QByteArray& Comment_,
                                    const QString& OriginalFileName) {
    FileName_.replace(u'/', u'\\');
    if (OnStoreFile)
        OnStoreFile(this, FileName_, FileAttr, Comment_, OriginalFileName);
    FileName_.replace(u'\\', u'/');
}

void TZFBaseArchiver::DoOnExtractFile(QString& FileName_, uint32_t& FileAttr,
                                      const QByteArray& Comment_) {
    FileName_.replace(u'/', u'\\');
    if (OnExtractFile)
        OnExtractFile(this, FileName_, FileAttr, Comment_);
}

} // namespace zf
