// Finding entries by mask: the wildcard comparison of names ("*", "?",
// "*.*" and a final "." for "no extension"), the attribute test, and the
// selection that an operation then processes.
#include "installer/zip/zfestado.h"
#include "installer/zip/zfnombres.h"

#include <algorithm>

namespace zf {

namespace {

// Attribute bits that need the same bit in the search's attribute mask.
constexpr uint32_t kAtributosExigidos = 0x1E;

} // namespace

// Case is ignored: each character pair is compared after toUpper. A trailing dot on the name is
// treated as absent. Examples: "*.txt" matches "A.TXT", "*." matches "readme" but not "a.txt", and
// an empty mask matches nothing.
bool TZFBaseArchiver::MatchNameMask(const QString& Name, const QString& Mask) {
    if (Mask.isEmpty())
        return false;
    QString mask = Mask;
    // Only the first "*.*" is folded into a single star, so "*.*" also matches names that have no
    // dot.
    const qsizetype estrella = mask.indexOf(QStringLiteral("*.*"));
    if (estrella >= 0)
        mask.replace(estrella, 3, QStringLiteral("*"));
    // A mask ending in a dot asks for names without an extension. The dot is removed here, and the
    // rule is applied after the comparison, to the name's last component only.
    const bool acabaEnPunto = mask.endsWith(u'.');
    if (acabaEnPunto)
        mask.chop(1);
    QString name = Name;
    if (name.endsWith(u'.'))
        name.chop(1);
    if (mask == QStringLiteral("*"))
        return !acabaEnPunto || !nombres::parteNombre(name).contains(u'.');
    // Wildcard comparison with one star remembered: a star before more mask
    // cannot take the whole rest of the name, a star that ends the mask
    // takes anything.
    const auto igual = [](QChar a, QChar b) { return a == b || a.toUpper() == b.toUpper(); };
    qsizetype m = 0;
    qsizetype n = 0;
    qsizetype mEstrella = -1;
    qsizetype nEstrella = 0;
    bool ok = true;
    while (true) {
        // A star at the end of the mask takes the rest of the name. An inner star needs at least
        // one name character left, so "a*b" fails on "a".
        if (m < mask.size() && mask.at(m) == u'*') {
            if (m == mask.size() - 1) {
                n = name.size();
                m = mask.size();
                break;
            }
            if (n >= name.size()) {
                ok = false;
                break;
            }
            mEstrella = m++;
            nEstrella = n;
            continue;
        }
        if (n >= name.size())
            break;
        if (m < mask.size() && (mask.at(m) == u'?' || igual(mask.at(m), name.at(n)))) {
            ++m;
            ++n;
            continue;
        }
        // On a mismatch, the last star takes one more name character and the comparison restarts
        // just after it. For example, "*b" on "ab" retries with the star covering "a".
        if (mEstrella >= 0 && nEstrella + 1 < name.size()) {
            m = mEstrella + 1;
            n = ++nEstrella;
            continue;
        }
        ok = false;
        break;
    }
    // A match also needs both the mask and the name fully used.
    if (ok)
        ok = m == mask.size() && n == name.size();
    if (ok && acabaEnPunto) {
        const QString archivo = nombres::parteNombre(name);
        ok = !archivo.contains(u'.');
    }
    return ok;
}

bool TZFBaseArchiver::FindFirst(const QString& Mask, TZFArchiveItem& F, int SearchAttr,
                                const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    QString mask = Mask;
    // Unless paths are stored with their drive, a leading "X:" is stripped from the mask. Both
    // masks then use only "/".
    if (Options.StorePath != spFullPathWithDrive && mask.size() >= 2 && mask.at(1) == u':')
        mask.remove(0, 2);
    mask.replace(u'\\', u'/');
    QString excl = ExclusionMask;
    excl.replace(u'\\', u'/');
    // Resetting the handle starts the search over. Each match sets index, and FindNext resumes
    // after it.
    F.Handle = TInternalSearchRec{};
    F.Handle.mask = mask;
    F.Handle.exclusionMask = excl;
    F.Handle.wildcards = mask.contains(u'*') || mask.contains(u'?');
    F.Handle.searchAttr = SearchAttr;
    return buscarDesde(0, F);
}

bool TZFBaseArchiver::FindNext(TZFArchiveItem& F) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    // F must come from FindFirst or an earlier FindNext.
    return buscarDesde(F.Handle.index + 1, F);
}

bool TZFBaseArchiver::buscarDesde(int desde, TZFArchiveItem& F) {
    const TInternalSearchRec& h = F.Handle;
    // Without Recurse, an entry is considered only when its folder equals this one, compared
    // without case and with backslashes.
    const QString carpetaMascara = nombres::parteCarpeta(h.mask).toLower().replace(u'/', u'\\');
    for (int i = std::max(desde, 0); i < d_->items.count(); ++i) {
        const TDirItem& it = d_->items.item(i);
        QString nombre = it.name;
        if (!Options.Recurse &&
            nombres::parteCarpeta(nombre).toLower().replace(u'/', u'\\') != carpetaMascara)
            continue;
        // Trailing separators are dropped, so a folder entry is matched by its own last name.
        while (nombre.endsWith(u'/') || nombre.endsWith(u'\\'))
            nombre.chop(1);
        // An entry matches when the mask fits either its whole path or just its last component.
        if (!MatchNameMask(nombre, h.mask) && !MatchNameMask(nombres::parteNombre(nombre), h.mask))
            continue;
        // The exclusion mask leaves matching entries out.
        if (!h.exclusionMask.isEmpty() &&
            (MatchNameMask(nombre, h.exclusionMask) ||
             MatchNameMask(nombres::parteNombre(nombre), h.exclusionMask)))
            continue;
        // Any of the required bits that is set on the entry but absent from SearchAttr leaves the
        // entry out.
        if ((it.header.externalAttributes & kAtributosExigidos &
             ~static_cast<uint32_t>(h.searchAttr)) != 0)
            continue;
        F.Handle.index = i;
        QString conBarras = it.name;
        conBarras.replace(u'/', u'\\');
        F.FileName = nombres::parteNombre(conBarras);
        F.StoredPath = nombres::parteCarpeta(conBarras);
        F.CompressedSize = it.compressedSize();
        F.UncompressedSize = it.uncompressedSize();
        // The rate is space saved in percent. 30 compressed of 100 gives 70, and 120 of 100 gives
        // 0 rather than -20. An empty entry counts as 100.
        if (F.UncompressedSize == 0)
            F.CompressionRate = 100;
        else
            F.CompressionRate = std::max(0.0, (1.0 - static_cast<double>(F.CompressedSize) /
                                                         static_cast<double>(F.UncompressedSize)) *
                                                  100.0);
        F.Encrypted = it.encrypted();
        F.LastModFileTime = it.header.modTime;
        F.LastModFileDate = it.header.modDate;
        F.CRC = it.header.crc32;
        F.ExternalFileAttributes = it.header.externalAttributes;
        F.Comment = it.comment;
        return true;
    }
    return false;
}

void TZFBaseArchiver::SelectByMask(const QString& Mask, int SearchAttr,
                                   const QString& ExclusionMask) {
    if (!open_ || !d_)
        throw EZFException(13, this);
    // The earlier selection is cleared, so only entries matching this mask end up selected.
    d_->items.clearSelection();
    TZFArchiveItem f;
    for (bool hay = FindFirst(Mask, f, SearchAttr, ExclusionMask); hay; hay = FindNext(f))
        d_->items.item(f.Handle.index).selected = true;
}

} // namespace zf
