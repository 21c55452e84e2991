// fatigue/efcmds_pending.cpp: stand-ins for the command routines not built
// yet; each is removed when its command is.
#include "fatigue/efcmds.h"

#include "common/messag.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

void notAvailable(std::string_view routine, int& status) {
  MSGPUT("S/R $$$$$$: this command is not available yet");
  MSGFTX(routine);
  MSGUSE(1);
  AINTRY(1);
  status = 1;
}

}  // namespace

#define WR_EF_PENDING(name) \
  void name(std::string_view, int& status) { notAvailable(#name, status); }

WR_EF_PENDING(EFAEQD)
WR_EF_PENDING(EFAEQS)
WR_EF_PENDING(EFAWDP)
WR_EF_PENDING(EFAWSS)
WR_EF_PENDING(EFAWSF)
WR_EF_PENDING(EFAWST)
WR_EF_PENDING(EFAINW)
WR_EF_PENDING(EFCEQD)
WR_EF_PENDING(EFCEQS)
WR_EF_PENDING(EFCWSF)
WR_EF_PENDING(EFDLQD)
WR_EF_PENDING(EFDLQS)
WR_EF_PENDING(EFDLSP)
WR_EF_PENDING(EFDLWS)
WR_EF_PENDING(EFDLSN)

#undef WR_EF_PENDING

}  // namespace wr
