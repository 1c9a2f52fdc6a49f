#include "platform/ui/sonido.h"

#include "platform/avisosqt.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QTimer>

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

std::unique_ptr<Sonido> crearSonido() {
    // Without a sound server the first question for a device warns; the
    // answer (no device) is all the program needs.
    callarAvisoQt(QStringLiteral("PulseAudioService:"));
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull())
        return std::make_unique<SonidoSilencio>();
    return std::make_unique<SonidoQt>(salida);
}

SonidoDiferido::SonidoDiferido(std::function<std::unique_ptr<Sonido>()> fabrica)
    : fabrica_(std::move(fabrica)) {}

Sonido& SonidoDiferido::real() {
    if (!real_) {
        real_ = fabrica_ ? fabrica_() : nullptr;
        if (!real_)
            real_ = std::make_unique<SonidoSilencio>();
    }
    return *real_;
}

void SonidoDiferido::reproducir(const QString& ruta, bool esperar) {
    real().reproducir(ruta, esperar);
}

void SonidoDiferido::bucle(const QByteArray& wav) {
    real().bucle(wav);
}

void SonidoDiferido::pararBucle() {
    if (real_)
        real_->pararBucle();
}

std::unique_ptr<Sonido> crearSonidoDiferido() {
    return std::make_unique<SonidoDiferido>(&crearSonido);
}

} // namespace plataforma
