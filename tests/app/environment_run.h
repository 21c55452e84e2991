// tests/app/environment_run.h: what the environment process tests share:
// their command files run on the database "ENV", and the lines that create
// the Pierson-Moskowitz spectrum WS1 (Hs 2 m, Tz 8 s) and the cos^2
// spreading function COS2 most of them use.
#pragma once

#include <string>

#include "app/process_run.h"

namespace wr::test {

inline const std::string kCreateWs1AndCos2 =
    "CREATE WAVE-SPECTRUM WS1 'PM sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
    "CREATE WAVE-SPREADING-FUNCTION COS2 'cos squared' COSINE-POWER 2\n";

// The program run on a command file of the text, on the database "ENV" of
// the status ("NEW", "OLD").
inline ProgramOutput commands(const std::string& file, const std::string& text, const char* status) {
  return runCommandFile(file, text, "ENV", status);
}

}  // namespace wr::test
