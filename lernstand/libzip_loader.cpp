// libzip's functions as the program calls them, each looking up libzip's own
// on its first call: libzip and what it brings (libbz2) are loaded when a
// child's data are first packed, not at the start. The declarations come
// from zip.h, so a definition that does not match libzip's is a compile
// error.
#include "lernstand/libzip_loader.h"

#include <zip.h>

#include "common/lazy_library.h"

namespace zw::lernstand {

namespace {

// Shared by loadLibzip and the wrappers below. The static inside the function is built on the
// first call, and C++ builds it once even when several threads arrive together.
LazyLibrary& libzip() {
  static LazyLibrary bibliothek(ZW_LIBZIP_SONAME);
  return bibliothek;
}

}  // namespace

// The zip_ wrappers have libzip's own signatures and so no place for a loader's reason. A caller
// that wants to report a missing library asks here, before its first zip_ call.
bool loadLibzip(std::string& error) {
  return libzip().load(error);
}

}  // namespace zw::lernstand

// The function's address, looked up once.
#define ZW_LIBZIP(name)                                                               \
  ([] {                                                                               \
    static auto* const f = zw::lernstand::libzip().function<decltype(::name)>(#name); \
    return f;                                                                         \
  }())

extern "C" {

// Defined with C linkage under libzip's own name, so callers compiled against zip.h link to this
// function. ZW_LIBZIP takes the pointer type from the declaration and the lookup name from the
// same word. Each expansion is its own lambda with its own static pointer, so a wrapper must name
// the function it stands for. If closing fails, the archive still belongs to the caller, who
// releases it with zip_discard.
int zip_close(zip_t* archive) {
  return ZW_LIBZIP(zip_close)(archive);
}

void zip_discard(zip_t* archive) {
  ZW_LIBZIP(zip_discard)(archive);
}

void zip_error_fini(zip_error_t* error) {
  ZW_LIBZIP(zip_error_fini)(error);
}

void zip_error_init(zip_error_t* error) {
  ZW_LIBZIP(zip_error_init)(error);
}

int zip_fclose(zip_file_t* file) {
  return ZW_LIBZIP(zip_fclose)(file);
}

// On success the archive takes over the source; on a negative result the caller still has to free
// it.
zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source,
                         zip_flags_t flags) {
  return ZW_LIBZIP(zip_file_add)(archive, name, source, flags);
}

int zip_file_set_mtime(zip_t* archive, zip_uint64_t index, time_t mtime, zip_flags_t flags) {
  return ZW_LIBZIP(zip_file_set_mtime)(archive, index, mtime, flags);
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags) {
  return ZW_LIBZIP(zip_fopen_index)(archive, index, flags);
}

zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t length) {
  return ZW_LIBZIP(zip_fread)(file, buffer, length);
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags) {
  return ZW_LIBZIP(zip_get_num_entries)(archive, flags);
}

zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error) {
  return ZW_LIBZIP(zip_open_from_source)(source, flags, error);
}

int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method,
                             zip_uint32_t level) {
  return ZW_LIBZIP(zip_set_file_compression)(archive, index, method, level);
}

// With freep nonzero libzip releases the data with free(), so they must come from malloc; with
// zero they must outlive the source.
zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int freep) {
  return ZW_LIBZIP(zip_source_buffer)(archive, data, length, freep);
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freep,
                                       zip_error_t* error) {
  return ZW_LIBZIP(zip_source_buffer_create)(data, length, freep, error);
}

int zip_source_close(zip_source_t* source) {
  return ZW_LIBZIP(zip_source_close)(source);
}

void zip_source_free(zip_source_t* source) {
  ZW_LIBZIP(zip_source_free)(source);
}

// Adds a reference, so a source handed to an archive can still be read after zip_close; it needs
// its own zip_source_free later.
void zip_source_keep(zip_source_t* source) {
  ZW_LIBZIP(zip_source_keep)(source);
}

int zip_source_open(zip_source_t* source) {
  return ZW_LIBZIP(zip_source_open)(source);
}

zip_int64_t zip_source_read(zip_source_t* source, void* data, zip_uint64_t length) {
  return ZW_LIBZIP(zip_source_read)(source, data, length);
}

int zip_source_seek(zip_source_t* source, zip_int64_t offset, int whence) {
  return ZW_LIBZIP(zip_source_seek)(source, offset, whence);
}

zip_int64_t zip_source_tell(zip_source_t* source) {
  return ZW_LIBZIP(zip_source_tell)(source);
}

int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* st) {
  return ZW_LIBZIP(zip_stat_index)(archive, index, flags, st);
}

void zip_stat_init(zip_stat_t* st) {
  ZW_LIBZIP(zip_stat_init)(st);
}

}  // extern "C"
