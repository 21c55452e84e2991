# Writes the lines of a text file as a C++ table of line texts ended by a
# null entry. Run as: cmake -DIN=<file> -DOUT=<source> -DNAME=<table> -P embed_lines.cmake
file(READ "${IN}" text)
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\t" "\\t" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" "\",\n    \"" text "${text}")
file(WRITE "${OUT}.tmp"
  "// Generated from ${IN} by embed_lines.cmake; do not edit.\n"
  "namespace wr {\n"
  "extern const char* const ${NAME}[];\n"
  "const char* const ${NAME}[] = {\n    \"${text}\",\n    nullptr};\n"
  "}  // namespace wr\n")
configure_file("${OUT}.tmp" "${OUT}" COPYONLY)
file(REMOVE "${OUT}.tmp")
