# Builds the packaged database "Data/app_data" from resources/Data/app_data.sql with the sqlite3
# tool. The result goes to the build tree, never to the source tree:
#   ${KORVO_GENERATED_RESOURCES_DIR}/Data/app_data.bytes
# Include after KORVO_RESOURCES_DIR is set; it adds the target korvo_packaged_database (built by ALL).

find_program(KORVO_SQLITE3_EXECUTABLE sqlite3 REQUIRED)

if(NOT DEFINED KORVO_RESOURCES_DIR)
  set(KORVO_RESOURCES_DIR "${CMAKE_SOURCE_DIR}/resources")
endif()
set(KORVO_GENERATED_RESOURCES_DIR "${CMAKE_BINARY_DIR}/resources-gen")

set(_korvo_db_sql "${KORVO_RESOURCES_DIR}/Data/app_data.sql")
set(_korvo_db_dir "${KORVO_GENERATED_RESOURCES_DIR}/Data")
set(_korvo_db_out "${_korvo_db_dir}/app_data.bytes")
set(_korvo_db_tmp "${_korvo_db_dir}/app_data.bytes.tmp")

# The game replaces its copy at every start unless the packaged database holds exactly one version
# row of 52, so a database without it fails the build (the check table is temporary: not stored).
set(_korvo_db_version_check
  "CREATE TEMP TABLE packaged_version_check (ok INTEGER CONSTRAINT \"AppVersion must hold exactly one row, 52\" CHECK (ok)); INSERT INTO packaged_version_check SELECT (SELECT count(*) FROM AppVersion) = 1 AND (SELECT version FROM AppVersion) = 52;")

# Built in a temporary file: sqlite3 adds to an existing file. The old output goes first, so a
# failed build leaves no stale database behind.
add_custom_command(
  OUTPUT "${_korvo_db_out}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_korvo_db_dir}"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${_korvo_db_out}" "${_korvo_db_tmp}" "${_korvo_db_tmp}-journal"
  COMMAND "${KORVO_SQLITE3_EXECUTABLE}" -bail "${_korvo_db_tmp}" ".read \"${_korvo_db_sql}\""
  COMMAND "${KORVO_SQLITE3_EXECUTABLE}" -bail "${_korvo_db_tmp}" "${_korvo_db_version_check}"
  COMMAND "${CMAKE_COMMAND}" -E rename "${_korvo_db_tmp}" "${_korvo_db_out}"
  MAIN_DEPENDENCY "${_korvo_db_sql}"
  COMMENT "Building the packaged database Data/app_data"
  VERBATIM)

add_custom_target(korvo_packaged_database ALL DEPENDS "${_korvo_db_out}")
