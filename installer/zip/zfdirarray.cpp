#include "installer/zip/zfdirarray.h"

#include "installer/zip/zfbytes.h"
#include "installer/zip/zferrores.h"
#include "platform/codigo1252.h"

#include <algorithm>

namespace zf {

namespace {
// A lookup builds the hash with at least this many buckets.
constexpr int kMinBuckets = 1000;
// More strings than this many per bucket drop the hash for a bigger one.
constexpr int kMaxLoad = 5;
constexpr int kPairBuckets = 256;
} // namespace

TCentralHeader TCentralHeader::parse(const unsigned char* p) {
    TCentralHeader h;
    h.signature = le32(p);
    h.versionMadeBy = le16(p + 4);
    h.versionNeeded = le16(p + 6);
    h.flags = le16(p + 8);
    h.method = le16(p + 10);
    h.modTime = le16(p + 12);
    h.modDate = le16(p + 14);
    h.crc32 = le32(p + 16);
    h.compressedSize = le32(p + 20);
    h.uncompressedSize = le32(p + 24);
    h.nameLength = le16(p + 28);
    h.extraLength = le16(p + 30);
    h.commentLength = le16(p + 32);
    h.diskNumberStart = le16(p + 34);
    h.internalAttributes = le16(p + 36);
    h.externalAttributes = le32(p + 38);
    h.localHeaderOffset = le32(p + 42);
    return h;
}

uint64_t TDirItem::uncompressedSize() const {
    return header.uncompressedSize == 0xFFFFFFFFu ? zip64UncompressedSize : header.uncompressedSize;
}

uint64_t TDirItem::compressedSize() const {
    return header.compressedSize == 0xFFFFFFFFu ? zip64CompressedSize : header.compressedSize;
}

uint64_t TDirItem::localHeaderOffset() const {
    return header.localHeaderOffset == 0xFFFFFFFFu ? zip64LocalHeaderOffset
                                                   : header.localHeaderOffset;
}

uint32_t TDirItem::diskNumberStart() const {
    if (header.diskNumberStart != 0xFFFF)
        return header.diskNumberStart;
    return zip64 ? zip64DiskNumberStart : 0;
}

// ---- TZFStringHash

TZFStringHash::TZFStringHash(int buckets) : heads_(static_cast<size_t>(std::max(buckets, 1)), -1) {}

uint32_t TZFStringHash::hashOf(const QString& key) {
    uint32_t h = 0;
    for (const QChar c : key) {
        unsigned char b = '?';
        plataforma::byte1252(c.unicode(), b);
        h = ((h << 2) | (h >> 30)) ^ b;
    }
    return h;
}

void TZFStringHash::add(const QString& key, int value) {
    const size_t b = hashOf(key) % heads_.size();
    items_.push_back({heads_[b], key, value});
    heads_[b] = static_cast<int>(items_.size() - 1);
}

int TZFStringHash::find(const QString& key) const {
    for (int n = heads_[hashOf(key) % heads_.size()]; n >= 0;
         n = items_[static_cast<size_t>(n)].next)
        if (items_[static_cast<size_t>(n)].key == key)
            return items_[static_cast<size_t>(n)].value;
    return -1;
}

void TZFStringHash::remove(const QString& key) {
    int* enlace = &heads_[hashOf(key) % heads_.size()];
    while (*enlace >= 0) {
        THashItem& it = items_[static_cast<size_t>(*enlace)];
        if (it.key == key) {
            *enlace = it.next;
            it.key.clear();
            return;
        }
        enlace = &it.next;
    }
}

void TZFStringHash::clear() {
    std::fill(heads_.begin(), heads_.end(), -1);
    items_.clear();
}

// ---- TZFHashedStringList

void TZFHashedStringList::add(const QString& s) {
    strings_.push_back(s);
    pairValid_ = false;
    if (nameHash_ && nameValid_) {
        nameHash_->add(s, count() - 1);
        if (count() > kMaxLoad * nameHash_->bucketCount()) {
            nameHash_.reset();
        }
    }
}

void TZFHashedStringList::ensureNameHash() {
    if (!nameHash_) {
        nameHash_ = std::make_unique<TZFStringHash>(std::max(count(), kMinBuckets));
        nameValid_ = false;
    }
    if (!nameValid_) {
        nameHash_->clear();
        for (int i = 0; i < count(); ++i)
            nameHash_->add(strings_[static_cast<size_t>(i)], i);
        nameValid_ = true;
    }
}

void TZFHashedStringList::replace(int i, const QString& s) {
    ensureNameHash();
    nameHash_->remove(strings_[static_cast<size_t>(i)]);
    strings_[static_cast<size_t>(i)] = s;
    nameHash_->add(s, i);
    pairValid_ = false;
}

void TZFHashedStringList::remove(int i) {
    strings_.erase(strings_.begin() + i);
    nameValid_ = false;
    pairValid_ = false;
}

void TZFHashedStringList::clear() {
    strings_.clear();
    if (nameHash_)
        nameHash_->clear();
    pairValid_ = false;
}

int TZFHashedStringList::indexOf(const QString& name) {
    ensureNameHash();
    return nameHash_->find(name);
}

int TZFHashedStringList::indexOfName(const QString& name) {
    if (!pairHash_)
        pairHash_ = std::make_unique<TZFStringHash>(kPairBuckets);
    if (!pairValid_) {
        pairHash_->clear();
        for (int i = 0; i < count(); ++i) {
            const QString& s = strings_[static_cast<size_t>(i)];
            const qsizetype eq = s.indexOf(u'=');
            if (eq >= 0)
                pairHash_->add(s.left(eq).toLower(), i);
        }
        pairValid_ = true;
    }
    return pairHash_->find(name);
}

// ---- TZFDirArray

void TZFDirArray::setCount(int n) {
    if (n < 0)
        n = 0;
    if (n > capacity()) {
        step_ = std::min(step_ * 2, kMaxStep);
        const int nueva = std::max(capacity() + step_, n);
        slots_.resize(static_cast<size_t>(nueva));
    }
    if (n == 0) {
        slots_.clear();
        slots_.shrink_to_fit();
    }
    count_ = n;
}

void TZFDirArray::clear() {
    for (int i = 0; i < count_; ++i)
        slots_[static_cast<size_t>(i)].extra.clear();
    count_ = 0;
    index_.clear();
}

TDirItem TZFDirArray::get(int i) const {
    if (i < 0 || i >= count_)
        throw EZFException(2, nullptr);
    return slots_[static_cast<size_t>(i)];
}

TDirItem& TZFDirArray::item(int i) {
    if (i < 0 || i >= count_)
        throw EZFException(3, nullptr);
    return slots_[static_cast<size_t>(i)];
}

const TDirItem& TZFDirArray::item(int i) const {
    if (i < 0 || i >= count_)
        throw EZFException(3, nullptr);
    return slots_[static_cast<size_t>(i)];
}

void TZFDirArray::replace(int i, const TDirItem& r) {
    if (i < 0 || i >= count_)
        throw EZFException(1, nullptr);
    slots_[static_cast<size_t>(i)].extra.clear();
    if (i < index_.count())
        index_.replace(i, r.name.toLower());
    else if (index_.count() == i)
        index_.add(r.name.toLower());
    else
        throw EZFException(58, nullptr);
    slots_[static_cast<size_t>(i)] = r;
}

void TZFDirArray::remove(int i) {
    if (i < 0 || i >= count_)
        throw EZFException(4, nullptr);
    const int enIndice = index_.indexOf(slots_[static_cast<size_t>(i)].name.toLower());
    if (enIndice >= 0)
        index_.remove(enIndice);
    slots_.erase(slots_.begin() + i);
    slots_.emplace_back();
    --count_;
}

void TZFDirArray::setItemName(int i, const QString& name) {
    TDirItem& it = item(i);
    const int anterior = index_.indexOf(it.name.toLower());
    if (anterior >= 0 && anterior != i)
        throw EZFException(59, nullptr);
    if (anterior == i)
        index_.replace(i, name.toLower());
    else
        index_.add(name.toLower());
    it.name = name;
}

void TZFDirArray::clearSelection() {
    for (int i = 0; i < count_; ++i)
        slots_[static_cast<size_t>(i)].selected = false;
}

void TZFDirArray::copyFrom(const TZFDirArray& other) {
    clear();
    setCount(other.count());
    for (int i = 0; i < other.count(); ++i)
        replace(i, other.slots_[static_cast<size_t>(i)]);
}

} // namespace zf
