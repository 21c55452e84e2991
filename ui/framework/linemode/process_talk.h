// ui/framework/linemode/process_talk.h: process talk, the exchange with a
// parent process that sends commands and receives results: one record per
// partner, fixed 40-byte headers announcing events and data transfers, and
// typed transfers of the current data buffer's entries.
//
// The transport underneath connects nothing in this program: every call
// reports success and moves nothing, so a partner is never connected,
// PrTlkReceiveCommand reads standard input and sending an event does
// nothing beyond the debug log. Tests may install a transport of their own.
//
// Records are kept in creation order with one selected; selecting a record
// selects the data buffer of the same name. Attribute names are matched as
// abbreviations ignoring case ("net-addr" is NET-ADDRESS); texts are kept
// without surrounding white space. Text attributes: PROGRAM (also the first
// element of the argument list), NODE, PARENT-NODE, USER, PASSWORD,
// MODEL-PREFIX, MODEL-NAME, MODEL-STATUS, COMMAND-INPUT-FILE, DEBUG-FILE
// (a log opened anew when set), ARG-ADD and ARG-DELETE (add a text to, or
// remove it from, the argument list). Integer attributes: NET-ADDRESS,
// ATTENTION-IDENT, PROCESS-IDENT, CALL-IDENT (connected when above 0).
// The PASSWORD is kept only in the record: it is never logged, listed or
// shown, and its storage is cleared when it is replaced or the record goes.
//
// Failures are reported through the message module (lines put, the status
// word set to module "DATABUF PROCESS", the operation and the code, and
// the lines emitted): -1 no such process, -2 an open connection, -3 not
// open, -4 no process selected, -8 will not close, -9 send failed, -10
// receive failed, -11 no such attribute, -99 no memory.
//
// State block: the records, the selection, the transport
// (resetProcessTalkForTest()). Units: standard input (unit 5) and output
// for commands when not connected; each record's debug log is a text stream.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/strings.h"

namespace wr {

// Transfer types 101 INT ... 108 TVC (100 + the entry type), 109 the bytes
// of one text; events 201 a command text under "Commandtext", -1 the
// program ends; 999 in a receive: any event; 0 an acknowledgement.
inline constexpr int kPrTlkText = 109;
inline constexpr int kPrTlkCommand = 201;
inline constexpr int kPrTlkEnd = -1;
inline constexpr int kPrTlkAny = 999;

struct PrTlkHeader {
  std::int32_t type = 0;
  std::int32_t count = 0;           // values; for a text its length with the zero
  std::array<char, 32> key{};       // a terminated text of at most 31 characters
};
static_assert(sizeof(PrTlkHeader) == 40);

// The byte transport of a connection (identifier above 0).
class PrTlkTransport {
 public:
  virtual ~PrTlkTransport() = default;
  // A connection to the node: its identifier (0: none made); false on failure.
  virtual bool connect(std::string_view node, int& ident) = 0;
  // Bytes moved, or -1.
  virtual int send(int ident, const void* data, int bytes) = 0;
  virtual int receive(int ident, void* data, int bytes) = 0;
  virtual bool close(int ident) = 0;
};
// Installs the transport (none: the transport of this program, which
// connects nothing). The caller keeps it alive.
void installProcessTalkTransport(PrTlkTransport* transport);

// The line that the transport may deliver in place of a command to end
// input like an empty read (35 characters).
inline constexpr std::string_view kPrTlkEndOfInputMarker = "#### PROCESS TALK: END OF INPUT ###";
static_assert(kPrTlkEndOfInputMarker.size() == 35);

int PrTlkSet(VkTextIn name);
int PrTlkSetText(VkTextIn attribute, VkTextIn text);
int PrTlkSetInt(VkTextIn attribute, int value);
int PrTlkGetInt(VkTextIn attribute, int& value);
// Connects the selected record to PARENT-NODE when its NET-ADDRESS is above 0.
int PrTlkOpen();
int PrTlkClose();
int PrTlkDelete(VkTextIn name);
// Whether the selected record is connected.
bool prTlkConnected();
// With the buffer: its entries first (when not connected, listed on
// standard output); then the event header. 1 sent, 0 not.
int PrTlkSendEvent(int event, bool withBuffer);
// The event received (transfers in between taken into the current
// buffer); 999 when not connected or on failure.
int PrTlkReceiveEvent(int event);
// Not connected: writes the prompt on standard output and reads a line of
// at most 999 characters from standard input, given with its line end (an
// empty text at the end of input). Connected: the "Commandtext" of event 201.
VkText PrTlkReceiveCommand(VkTextIn prompt);
// One typed transfer of an entry of the current buffer; 0 done, -9 / -10.
int PrBufSendData(const BfEntry& entry);
int PrBufReceiveData(const PrTlkHeader& header);

// For tests: the selected record's debug-file path and argument list.
VkText prTlkDebugFile();
std::vector<std::string> prTlkArguments();
// For tests: no records, the program's transport.
void resetProcessTalkForTest();

}  // namespace wr
