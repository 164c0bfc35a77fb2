# Run at install time, when the prefix is known: the menu entry names the program by its full
# path. Written through file(INSTALL), so that DESTDIR applies and install_manifest.txt lists it.
# Expects app_id, torvela_entry_template, torvela_entry_staging and torvela_program (relative to
# the prefix).

# Exec takes a quoted argument: '"', '`', '$' and '\' are escaped with '\' inside the quotes,
# and every '\' once more as the value is a string; '%' starts a field code unless doubled.
set(exec "${CMAKE_INSTALL_PREFIX}/${torvela_program}")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
string(REPLACE "\"" "\\\\\"" exec "${exec}")
string(REPLACE "`" "\\\\`" exec "${exec}")
string(REPLACE "$" "\\\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(exec "\"${exec}\"")

# One staged entry per prefix: two installs from the same build may run at once.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(entry "${torvela_entry_staging}/${prefix_key}/${app_id}.desktop")
configure_file("${torvela_entry_template}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
