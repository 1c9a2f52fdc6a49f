#include "platform/impresion.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace plataforma {

SuperficieQPrinter::SuperficieQPrinter(QPrinter& impresora) : impresora_(impresora) {}

SuperficieQPrinter::~SuperficieQPrinter() {
    if (pintor_ && pintor_->isActive())
        pintor_->end();
}

bool SuperficieQPrinter::comenzar(Orientacion orientacion) {
    impresora_.setPageOrientation(orientacion == Orientacion::Apaisada ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    pintor_ = std::make_unique<QPainter>();
    fallo_ = !pintor_->begin(&impresora_);
    if (!fallo_)
        pintor_->setBackgroundMode(Qt::OpaqueMode);
    return !fallo_;
}

void SuperficieQPrinter::nuevaPagina() {
    if (!fallo_ && !impresora_.newPage())
        fallo_ = true;
}

bool SuperficieQPrinter::terminar() {
    if (pintor_ && pintor_->isActive() && !pintor_->end())
        fallo_ = true;
    return !fallo_ && impresora_.printerState() != QPrinter::Error;
}

QSize SuperficieQPrinter::areaImprimible() const {
    return impresora_.pageLayout().paintRectPixels(impresora_.resolution()).size();
}

int SuperficieQPrinter::puntosPorPulgadaX() const {
    return impresora_.logicalDpiX();
}

int SuperficieQPrinter::puntosPorPulgadaY() const {
    return impresora_.logicalDpiY();
}

void SuperficieQPrinter::fuente(const QString& familia, int puntos, bool negrita) {
    if (!pintor_ || fallo_)
        return;
    QFont f(familia);
    f.setPointSize(puntos);
    f.setBold(negrita);
    pintor_->setFont(f);
}

int SuperficieQPrinter::anchoTexto(const QString& texto) const {
    if (!pintor_ || fallo_)
        return 0;
    return pintor_->fontMetrics().horizontalAdvance(texto);
}

void SuperficieQPrinter::texto(QPoint p, const QString& texto) {
    if (!pintor_ || fallo_)
        return;
    const QFontMetrics m = pintor_->fontMetrics();
    pintor_->setBackground(Qt::white);
    pintor_->drawText(p.x(), p.y() + m.ascent(), texto);
}

void SuperficieQPrinter::linea(QPoint desde, QPoint hasta) {
    if (pintor_ && !fallo_)
        pintor_->drawLine(desde, hasta);
}

void SuperficieQPrinter::caja(const QRect& r) {
    if (!pintor_ || fallo_)
        return;
    pintor_->setBrush(Qt::white);
    pintor_->drawRect(r.normalized().adjusted(0, 0, -1, -1));
}

void SuperficieQPrinter::elipse(const QRect& r) {
    if (!pintor_ || fallo_)
        return;
    pintor_->setBrush(Qt::white);
    pintor_->drawEllipse(r.normalized().adjusted(0, 0, -1, -1));
}

void SuperficieQPrinter::imagen(const QRect& destino, const QImage& imagen) {
    if (pintor_ && !fallo_ && !imagen.isNull())
        pintor_->drawImage(destino, imagen);
}

// ---------------------------------------------------------------------------

bool SuperficieGrabadora::comenzar(Orientacion o) {
    orientacion = o;
    abierto = true;
    paginas = 1;
    ++documentos;
    operaciones.clear();
    return true;
}

void SuperficieGrabadora::nuevaPagina() {
    ++paginas;
}

bool SuperficieGrabadora::terminar() {
    abierto = false;
    return true;
}

QSize SuperficieGrabadora::areaImprimible() const {
    // Letter, 8.5 x 11 inches, less a quarter inch on every side.
    const QSize vertical(8 * kPpp, kPpp * 21 / 2);
    return orientacion == Orientacion::Vertical ? vertical : vertical.transposed();
}

void SuperficieGrabadora::fuente(const QString& familia, int puntos, bool negrita) {
    familia_ = familia;
    puntos_ = puntos;
    negrita_ = negrita;
}

int SuperficieGrabadora::anchoTexto(const QString& texto) const {
    // 0.6 em a character, as a fixed-pitch face.
    return static_cast<int>(texto.size()) * puntos_ * kPpp * 6 / (72 * 10);
}

void SuperficieGrabadora::anotar(Operacion o) {
    o.pagina = paginas;
    o.familia = familia_;
    o.puntos = puntos_;
    o.negrita = negrita_;
    operaciones.push_back(std::move(o));
}

void SuperficieGrabadora::texto(QPoint p, const QString& t) {
    anotar({Tipo::Texto, 0, p, {}, {}, t, {}, 0, false});
}

void SuperficieGrabadora::linea(QPoint desde, QPoint hasta) {
    anotar({Tipo::Linea, 0, desde, hasta, {}, {}, {}, 0, false});
}

void SuperficieGrabadora::caja(const QRect& r) {
    anotar({Tipo::Caja, 0, {}, {}, r, {}, {}, 0, false});
}

void SuperficieGrabadora::elipse(const QRect& r) {
    anotar({Tipo::Elipse, 0, {}, {}, r, {}, {}, 0, false});
}

void SuperficieGrabadora::imagen(const QRect& destino, const QImage&) {
    anotar({Tipo::Imagen, 0, {}, {}, destino, {}, {}, 0, false});
}

std::vector<SuperficieGrabadora::Operacion> SuperficieGrabadora::textosDePagina(int pagina) const {
    std::vector<Operacion> r;
    for (const auto& o : operaciones)
        if (o.tipo == Tipo::Texto && o.pagina == pagina)
            r.push_back(o);
    return r;
}

} // namespace plataforma

#include "platform/modal.h"

#include <QPrintDialog>

namespace plataforma {

bool dialogoImpresion(QPrinter& impresora, QWidget* padre) {
    QPrintDialog dialogo(&impresora, padre);
    dialogo.setObjectName(QStringLiteral("dialogoImpresion"));
    return ejecutarModal(dialogo) == QDialog::Accepted;
}

} // namespace plataforma
