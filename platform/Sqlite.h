#pragma once

#include "LazyLibrary.h"

#include <sqlite3.h>

namespace tovlin {

// libsqlite3, loaded when the first database is opened (see LazyLibrary.h).
LazyLibrary& sqliteLibrary();

// The functions of libsqlite3 the program calls, under their own names:
// sqlite::sqlite3_open_v2(...).
namespace sqlite {
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_bind_double)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_bind_int64)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_bind_null)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_bind_text)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_busy_timeout)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_clear_bindings)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_close)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_column_bytes)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_column_double)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_column_int64)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_column_text)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_column_type)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_errmsg)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_errstr)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_exec)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_extended_result_codes)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_finalize)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_free)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_open_v2)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_prepare_v2)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_reset)
TOVLIN_LAZY_FUNCTION(sqliteLibrary, sqlite3_step)
}  // namespace sqlite

}  // namespace tovlin
