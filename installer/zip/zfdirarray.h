#pragma once
// The open archive's central directory: one TDirItem per entry in a table
// that grows in doubling steps, plus a name index that finds an entry by its
// lower-cased name through a hash (equal names allowed; the one added last
// wins a lookup).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace zf {

enum TZFProcessOperation {
    poAdd = 0,
    poMove,
    poDelete,
    poUpdate,
    poExtract,
    poTest,
    poRename,
    poChangeAttr,
    poChangeComment,
    poMakeSFX
};

// The 46-byte fixed part of a central file header, as stored.
struct TCentralHeader {
    uint32_t signature = 0;
    uint16_t versionMadeBy = 0;
    uint16_t versionNeeded = 0;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint16_t modTime = 0;
    uint16_t modDate = 0;
    uint32_t crc32 = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
    uint16_t commentLength = 0;
    uint16_t diskNumberStart = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint32_t localHeaderOffset = 0;

    static constexpr int kSize = 46;
    // Reads the little-endian layout from 46 bytes.
    static TCentralHeader parse(const unsigned char* p);
};

struct TExtraField {
    uint16_t id = 0;
    uint16_t size = 0;
    QByteArray data;
};

struct TDirItem {
    TCentralHeader header;
    QString name;       // "/" separators, as stored
    QByteArray comment; // 8-bit
    std::vector<TExtraField> extra;
    bool zip64 = false;
    uint64_t zip64UncompressedSize = 0;
    uint64_t zip64CompressedSize = 0;
    uint64_t zip64LocalHeaderOffset = 0;
    uint32_t zip64DiskNumberStart = 0;
    bool selected = false;
    TZFProcessOperation operation = poAdd;

    // The effective values: the ZIP64 one where the 32-bit field is saturated.
    uint64_t uncompressedSize() const;
    uint64_t compressedSize() const;
    uint64_t localHeaderOffset() const;
    uint32_t diskNumberStart() const;
    bool isFolder() const { return (header.externalAttributes & 0x10) != 0; }
    bool encrypted() const { return (header.flags & 1) != 0; }
};

// A string -> index hash with chained buckets; new records go to the head.
class TZFStringHash final {
public:
    explicit TZFStringHash(int buckets);
    void add(const QString& key, int value);
    int find(const QString& key) const;
    void remove(const QString& key); // first record only
    void clear();
    int bucketCount() const { return static_cast<int>(heads_.size()); }
    // h = rol(h, 2) xor byte over the 8-bit form of the key.
    static uint32_t hashOf(const QString& key);

private:
    struct THashItem {
        int next;
        QString key;
        int value;
    };
    std::vector<int> heads_;
    std::vector<THashItem> items_;
};

class TZFHashedStringList final {
public:
    TZFHashedStringList() = default;
    TZFHashedStringList(const TZFHashedStringList&) = delete;
    TZFHashedStringList& operator=(const TZFHashedStringList&) = delete;

    int count() const { return static_cast<int>(strings_.size()); }
    const QString& at(int i) const { return strings_[static_cast<size_t>(i)]; }
    void add(const QString& s);
    void replace(int i, const QString& s);
    void remove(int i);
    void clear();
    // The caller lower-cases the name; -1 when absent.
    int indexOf(const QString& name);
    int indexOfName(const QString& name); // the part before "=" of "name=value"
    // Buckets of the name hash (0 when it does not exist); for tests.
    int nameBuckets() const { return nameHash_ ? nameHash_->bucketCount() : 0; }

private:
    void ensureNameHash();
    std::vector<QString> strings_;
    std::unique_ptr<TZFStringHash> nameHash_;
    bool nameValid_ = false;
    std::unique_ptr<TZFStringHash> pairHash_;
    bool pairValid_ = false;
};

class TZFDirArray final {
public:
    static constexpr int kInitialStep = 500;
    static constexpr int kMaxStep = 10000;

    TZFDirArray() = default;
    TZFDirArray(const TZFDirArray&) = delete;
    TZFDirArray& operator=(const TZFDirArray&) = delete;

    int count() const { return count_; }
    int capacity() const { return static_cast<int>(slots_.size()); }
    void setCount(int n);
    void clear();
    TDirItem get(int i) const;                    // error 2 outside the count
    TDirItem& item(int i);                        // error 3
    const TDirItem& item(int i) const;            // error 3
    void replace(int i, const TDirItem& r);       // error 1, 58
    void remove(int i);                           // error 4
    void setItemName(int i, const QString& name); // error 59
    void clearSelection();
    void copyFrom(const TZFDirArray& other);
    int indexOfName(const QString& name) { return index_.indexOf(name.toLower()); }
    TZFHashedStringList& nameIndex() { return index_; }

private:
    std::vector<TDirItem> slots_;
    int count_ = 0;
    int step_ = kInitialStep;
    TZFHashedStringList index_;
};

} // namespace zf
