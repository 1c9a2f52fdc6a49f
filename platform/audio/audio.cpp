// The programs' sound backends on Qt Multimedia, in a module of their own
// ("sendalia_audio.so", beside the programs). The programs load it at their
// first sound, so the audio libraries and their codecs are not part of the
// start-up. Each entry returns null when the system has no audio output.
#include "platform/dx/ondas.h"
#include "platform/ui/sonido.h"
#include "platform/wav.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace plataforma {
namespace {

// Cycles over a copy of the samples for ever.
class FuenteCiclica final : public QIODevice {
public:
    explicit FuenteCiclica(QByteArray muestras) : muestras_(std::move(muestras)) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return muestras_.isEmpty() ? 0 : std::numeric_limits<int>::max();
    }

protected:
    qint64 readData(char* destino, qint64 max) override {
        if (muestras_.isEmpty())
            return 0;
        qint64 hecho = 0;
        while (hecho < max) {
            const qint64 n = std::min<qint64>(max - hecho, muestras_.size() - pos_);
            std::memcpy(destino + hecho, muestras_.constData() + pos_, static_cast<size_t>(n));
            hecho += n;
            pos_ = (pos_ + n) % muestras_.size();
        }
        return hecho;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray muestras_;
    qint64 pos_ = 0;
};

QAudioFormat formatoDe(const DatosWav& w) {
    QAudioFormat f;
    f.setChannelCount(w.canales);
    f.setSampleRate(w.muestreo);
    f.setSampleFormat(w.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

class SonidoQt final : public Sonido {
public:
    explicit SonidoQt(QAudioDevice dispositivo) : dispositivo_(std::move(dispositivo)) {}

    void reproducir(const QString& ruta, bool esperar) override {
        const QByteArray* wav = cargar(ruta);
        if (!wav)
            return;
        const auto datos = analizaWav(*wav);
        if (!datos)
            return;
        // One sound at a time, as the system's player: a new one ends the
        // one that plays, the engine loop included.
        parar(efecto_, bufferEfecto_);
        pararBucle();
        bufferEfecto_ = std::make_unique<QBuffer>();
        bufferEfecto_->setData(wav->mid(datos->inicio, datos->longitud));
        bufferEfecto_->open(QIODevice::ReadOnly);
        efecto_ = std::make_unique<QAudioSink>(dispositivo_, formatoDe(*datos));
        efecto_->start(bufferEfecto_.get());
        if (!esperar || efecto_->error() != QAudio::NoError)
            return;
        // Waits for the end of the sound; input stays queued meanwhile.
        QEventLoop bucle;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &bucle, &QEventLoop::quit);
        QObject::connect(efecto_.get(), &QAudioSink::stateChanged, &bucle, [&](QAudio::State s) {
            if (s == QAudio::IdleState || s == QAudio::StoppedState)
                bucle.quit();
        });
        limite.start(esperaBloqueo(*datos));
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    }

    void bucle(const QByteArray& wav) override {
        parar(efecto_, bufferEfecto_);
        pararBucle();
        const auto datos = analizaWav(wav);
        if (!datos)
            return;
        fuenteBucle_ = std::make_unique<FuenteCiclica>(wav.mid(datos->inicio, datos->longitud));
        fuenteBucle_->open(QIODevice::ReadOnly);
        bucle_ = std::make_unique<QAudioSink>(dispositivo_, formatoDe(*datos));
        bucle_->start(fuenteBucle_.get());
    }

    void pararBucle() override { parar(bucle_, fuenteBucle_); }

private:
    template <typename D> static void parar(std::unique_ptr<QAudioSink>& s, std::unique_ptr<D>& d) {
        if (s)
            s->stop();
        s.reset();
        d.reset();
    }

    // Each file is read once; a missing one is remembered as missing.
    const QByteArray* cargar(const QString& ruta) {
        auto it = cache_.find(ruta);
        if (it == cache_.end()) {
            QFile f(ruta);
            QByteArray contenido;
            if (f.open(QIODevice::ReadOnly))
                contenido = f.readAll();
            it = cache_.insert(ruta, contenido);
        }
        return it->isEmpty() ? nullptr : &*it;
    }

    QAudioDevice dispositivo_;
    QHash<QString, QByteArray> cache_;
    std::unique_ptr<QAudioSink> efecto_;
    std::unique_ptr<QBuffer> bufferEfecto_;
    std::unique_ptr<QAudioSink> bucle_;
    std::unique_ptr<FuenteCiclica> fuenteBucle_;
};

} // namespace
} // namespace plataforma

namespace dx {
namespace {

// QSoundEffect plays files only, so each wave is written once to a private
// temporary file, rebuilt from its checked header: a wave that is not
// playable PCM stays silent.
class ReproductorQt final : public ReproductorOndas {
public:
    void reproducir(const Onda& onda) override {
        parar();
        auto& f = ficheros_[onda.nombre.toLower()];
        if (!f) {
            const QByteArray wav = plataforma::wavCanonico(onda.datos);
            f = std::make_unique<QTemporaryFile>();
            if (wav.isEmpty() || !f->open() || f->write(wav) != wav.size()) {
                f.reset();
                return;
            }
            f->flush();
        }
        efecto_.setSource(QUrl::fromLocalFile(f->fileName()));
        efecto_.setLoopCount(onda.bucle ? QSoundEffect::Infinite : 1);
        efecto_.play();
    }
    void parar() override { efecto_.stop(); }

private:
    QSoundEffect efecto_;
    std::map<QString, std::unique_ptr<QTemporaryFile>> ficheros_;
};

} // namespace
} // namespace dx

extern "C" Q_DECL_EXPORT plataforma::Sonido* sendalia_audio_sonido() {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    return salida.isNull() ? nullptr : new plataforma::SonidoQt(salida);
}

extern "C" Q_DECL_EXPORT dx::ReproductorOndas* sendalia_audio_ondas() {
    return QMediaDevices::audioOutputs().isEmpty() ? nullptr : new dx::ReproductorQt();
}
