// libpq's functions as the program calls them, each looking up libpq's own
// on its first call: libpq and what it brings (Kerberos, LDAP, TLS, SASL) are
// loaded when the school's server is first used, not at the start. The
// declarations come from libpq-fe.h, so a definition that does not match
// libpq's is a compile error.
#include "schulserver/libpq_loader.h"

#include <libpq-fe.h>

#include "common/lazy_library.h"

namespace zw::lernstand {

namespace {

// A function-local static is built on the first call, once even with several threads, so a libpq
// call made while other static objects are being set up still finds it ready.
LazyLibrary& libpq() {
  static LazyLibrary bibliothek(ZW_LIBPQ_SONAME);
  return bibliothek;
}

}  // namespace

// Uses the same library object as the wrappers. They can hand back only what libpq's own
// signatures allow, so this is the place to learn the reason for a failed load as text; call it
// before the first of them.
bool loadLibpq(std::string& error) {
  return libpq().load(error);
}

}  // namespace zw::lernstand

// The function's address, looked up once.
#define ZW_LIBPQ(name)                                                               \
  ([] {                                                                              \
    static auto* const f = zw::lernstand::libpq().function<decltype(::name)>(#name); \
    return f;                                                                        \
  }())

extern "C" {

// The pattern of all wrappers here: the lambda's static belongs to this one use of the macro, so
// each wrapper keeps its own pointer and looks it up once, by the name as a string. Calling
// PQntuples directly instead would call this wrapper again without end.
int PQntuples(const PGresult* res) {
  return ZW_LIBPQ(PQntuples)(res);
}

// The pointer is passed on without a copy and still belongs to the connection; callers must not
// free it.
char* PQerrorMessage(const PGconn* conn) {
  return ZW_LIBPQ(PQerrorMessage)(conn);
}

// The result was allocated inside the loaded libpq and has to be released there, not with free or
// delete.
void PQclear(PGresult* res) {
  ZW_LIBPQ(PQclear)(res);
}

ConnStatusType PQstatus(const PGconn* conn) {
  return ZW_LIBPQ(PQstatus)(conn);
}

ExecStatusType PQresultStatus(const PGresult* res) {
  return ZW_LIBPQ(PQresultStatus)(res);
}

char* PQresultErrorField(const PGresult* res, int fieldcode) {
  return ZW_LIBPQ(PQresultErrorField)(res, fieldcode);
}

// Points into the result, so the text is gone after PQclear; copy what is needed longer.
char* PQgetvalue(const PGresult* res, int tup_num, int field_num) {
  return ZW_LIBPQ(PQgetvalue)(res, tup_num, field_num);
}

int PQgetisnull(const PGresult* res, int tup_num, int field_num) {
  return ZW_LIBPQ(PQgetisnull)(res, tup_num, field_num);
}

int PQgetlength(const PGresult* res, int tup_num, int field_num) {
  return ZW_LIBPQ(PQgetlength)(res, tup_num, field_num);
}

int PQnfields(const PGresult* res) {
  return ZW_LIBPQ(PQnfields)(res);
}

char* PQcmdTuples(PGresult* res) {
  return ZW_LIBPQ(PQcmdTuples)(res);
}

// For memory libpq hands to the caller, such as the result of PQencryptPasswordConn, so that it
// goes back to the allocator it came from.
void PQfreemem(void* ptr) {
  ZW_LIBPQ(PQfreemem)(ptr);
}

void PQfinish(PGconn* conn) {
  ZW_LIBPQ(PQfinish)(conn);
}

PGresult* PQexec(PGconn* conn, const char* query) {
  return ZW_LIBPQ(PQexec)(conn, query);
}

// The arrays are passed on as they are, in libpq's order. Several neighbouring parameters share a
// type, so swapping two of them would still compile.
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths,
                       const int* paramFormats, int resultFormat) {
  return ZW_LIBPQ(PQexecParams)(conn, command, nParams, paramTypes, paramValues, paramLengths,
                                paramFormats, resultFormat);
}

int PQsendQuery(PGconn* conn, const char* query) {
  return ZW_LIBPQ(PQsendQuery)(conn, query);
}

int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths,
                      const int* paramFormats, int resultFormat) {
  return ZW_LIBPQ(PQsendQueryParams)(conn, command, nParams, paramTypes, paramValues, paramLengths,
                                     paramFormats, resultFormat);
}

// Passes on the null pointer that ends a command's results; each result before it is the caller's
// to clear.
PGresult* PQgetResult(PGconn* conn) {
  return ZW_LIBPQ(PQgetResult)(conn);
}

int PQisBusy(PGconn* conn) {
  return ZW_LIBPQ(PQisBusy)(conn);
}

int PQconsumeInput(PGconn* conn) {
  return ZW_LIBPQ(PQconsumeInput)(conn);
}

int PQflush(PGconn* conn) {
  return ZW_LIBPQ(PQflush)(conn);
}

int PQsocket(const PGconn* conn) {
  return ZW_LIBPQ(PQsocket)(conn);
}

int PQsetnonblocking(PGconn* conn, int arg) {
  return ZW_LIBPQ(PQsetnonblocking)(conn, arg);
}

char* PQencryptPasswordConn(PGconn* conn, const char* passwd, const char* user,
                            const char* algorithm) {
  return ZW_LIBPQ(PQencryptPasswordConn)(conn, passwd, user, algorithm);
}

// On failure the message is written through errmsg by libpq itself and is released with PQfreemem;
// the option list goes to PQconninfoFree.
PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg) {
  return ZW_LIBPQ(PQconninfoParse)(conninfo, errmsg);
}

void PQconninfoFree(PQconninfoOption* connOptions) {
  ZW_LIBPQ(PQconninfoFree)(connOptions);
}

int PQconnectionUsedPassword(const PGconn* conn) {
  return ZW_LIBPQ(PQconnectionUsedPassword)(conn);
}

int PQconnectionNeedsPassword(const PGconn* conn) {
  return ZW_LIBPQ(PQconnectionNeedsPassword)(conn);
}

// Blocks until the connection stands or has failed, and bears the cost of loading as well if libpq
// was not used before.
PGconn* PQconnectdb(const char* conninfo) {
  return ZW_LIBPQ(PQconnectdb)(conninfo);
}

PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values,
                          int expand_dbname) {
  return ZW_LIBPQ(PQconnectdbParams)(keywords, values, expand_dbname);
}

PGconn* PQconnectStartParams(const char* const* keywords, const char* const* values,
                             int expand_dbname) {
  return ZW_LIBPQ(PQconnectStartParams)(keywords, values, expand_dbname);
}

// Drives an attempt begun with PQconnectStartParams; the wrappers keep no state of a connection,
// so the order of calls is libpq's own.
PostgresPollingStatusType PQconnectPoll(PGconn* conn) {
  return ZW_LIBPQ(PQconnectPoll)(conn);
}

}  // extern "C"
