#pragma once
// Memory that is about to be filled whole, mapped in one call. Each first
// touch of a page is a fault into the kernel, and on some machines (virtual
// ones most of all) a fault costs ten times what mapping the same page in a
// batch does: the start-up fills whole tables, files and pictures.

#include <QByteArray>

#include <cstddef>

class QFile;

namespace plataforma {

// Maps for writing the pages that hold [p, p + n). Nothing in them changes;
// where the kernel cannot do it, the pages wait for their faults as before.
void mapeaPaginas(void* p, std::size_t n);

// The rest of an open file, as QFile::readAll reads it (errors left in the
// file), into a buffer mapped beforehand.
QByteArray leeResto(QFile& f);

} // namespace plataforma
