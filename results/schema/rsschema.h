// results/schema/rsschema.h: the result database schema: the tables in which
// everything read or computed is kept, their definers, the type codes stored
// in their type fields, the conventions of stored angles and direction keys,
// and the two shared blocks of the table accessors (RSWORK, RSDBUN).
//
// A data set is a DS directory of the results database: directory 1 is the
// common data set "COMMON", every body read from a results file has one of
// its own. RSINTB defines the 28 tables of a new database in directory 1;
// RSDBTB followed by RSDFUN defines the 19 tables of a body's data set. Each
// definer works on the current directory (the caller selects it) and defines
// the table with DSTAB (code JINIT), then each field with DSFLD (key fields
// with key-index table 0 and key blocks of 1000) or, for a dynamic array,
// with DEDYNF. The definitions are then part of the database file: an old
// database is used as it is and nothing is defined again. The caller enters
// the new tables into the directory's name dictionary (DEDCID) afterwards.
//
// State block: the shared blocks RSWORK (scratch arrays, no value lasts from
// one accessor call to the next) and RSDBUN (the database unit, 0 until the
// session start sets it to 9); resetResultsSchemaForTest().
// Units: none of its own; RSDBUN names the database file's unit.
// Statuses: every definer and collecting routine sets its status to 0; the
// database reports its own errors (a table defined twice, a directory out of
// room) through its error routine.
//
// A database made before the common data set held EQD and DWD gets them
// when it is opened (RSADTB); its other tables are left as they are.
#pragma once

#include <array>
#include <string_view>

namespace wr {

// ---- shared blocks ----

inline constexpr int kRsWorkInts = 10000;
inline constexpr int kRsWorkReals = 10000;
inline constexpr int kRsWorkDirections = 360;
inline constexpr int kRsWorkFrequencies = 1001;

// Scratch arrays shared by the table accessors, the import, the displays
// and the prints: record addresses, reals read from dynamic arrays, wave
// directions in degrees, the frequencies of a matrix kind.
struct RsWork {
  std::array<int, kRsWorkInts> ints{};
  std::array<float, kRsWorkReals> reals{};
  std::array<float, kRsWorkDirections> directions{};
  std::array<float, kRsWorkFrequencies> frequencies{};
};
RsWork& RSWORK();

// The results database's identifier: the unit of its file (9 in this
// program), passed to every call that opens, closes, updates or selects a
// directory.
inline constexpr int kResultsDbUnit = 9;
int& RSDBUN();

// ---- stored angles ----

// Directions in the control rows (TRC.DIR, 2TC.DI1/DI2, LTC.DIR, FAC.DIR,
// WAC.DIR) are radians; the accessors take and give degrees.
inline constexpr float kRadiansToDegrees = 57.295776f;
inline constexpr float kDegreesToRadians = 0.017453292f;
// FWD.ANG holds degrees x kFwdPi / 180, computed in this order.
inline constexpr float kFwdPi = 3.1415927f;
inline float fwdAngle(float degrees) { return degrees * kFwdPi / 180.0f; }

// The integer key of a wave direction (FWD.DIR): the nearest integer,
// halves away from zero, of (360 + degrees) x 100 in 32-bit reals. 0
// degrees gives 36000, -90 gives 27000, 360 gives 72000.
int DIRKEY(float degrees);

// ---- type codes (16 characters, blank-padded when stored) ----

// TRC.TYP: from results files.
inline constexpr std::array<std::string_view, 9> kTrcTypesRead{
    "SECTIONAL-FORCE",  "EXCITATION-FORCE", "RIGID-MOTION",   "DRIFT-FORCE",    "MEAN-DRIFT-FORCE",
    "SEA-SURFACE-ELEV", "GENERAL-RESPONSE", "PANEL-PRESSURE", "RELATIVE-MOTION"};
// TRC.TYP: derived by the response-variable commands.
inline constexpr std::array<std::string_view, 7> kTrcTypesDerived{
    "RES-VAR-DISP",    "RES-VAR-VELOCITY", "RES-VAR-ACCEL",   "RES-VAR-FIR-DER",
    "RES-VAR-SEC-DER", "RES-VAR-GENERAL",  "RES-VAR-USER-FWS"};
// The group "BASIC" and the prefix of every derived type.
inline constexpr std::array<std::string_view, 3> kTrcBasicTypes{"RIGID-MOTION", "EXCITATION-FORCE",
                                                                "SECTIONAL-FORCE"};
inline constexpr std::string_view kTrcDerivedPrefix = "RES-VAR";

// 2TC.TYP: difference- and sum-frequency groups; the first three of each
// come from results files, the others from derived second-order variables.
inline constexpr std::array<std::string_view, 7> kQtfDifferenceTypes{
    "EXCIT-FOR-DIF", "MOTION-DIF",   "ELEV-DIF",        "QTF-DIF-GENERAL",
    "QTF-DIF-ACCEL", "QTF-DIF-DISP", "QTF-DIF-VELOCITY"};
inline constexpr std::array<std::string_view, 7> kQtfSumTypes{
    "EXCIT-FOR-SUM", "MOTION-SUM",   "ELEV-SUM",        "QTF-SUM-GENERAL",
    "QTF-SUM-ACCEL", "QTF-SUM-DISP", "QTF-SUM-VELOCITY"};

// FUN.TYP: wave spectra, spreading functions, response spectra, short-term
// responses; equivalent design spectra have types beginning with the
// prefixes below.
inline constexpr std::array<std::string_view, 7> kWaveSpectrumTypes{
    "WAV-SPC-PM", "WAV-SPC-JONSWAP",  "WAV-SPC-GAMMA", "WAV-SPC-ISSC",
    "WAV-SPC-TH", "WAV-SPC-OCHIHUBB", "WAV-SPC-USER"};
inline constexpr std::array<std::string_view, 2> kSpreadingTypes{"WAV-SPR-COS", "WAV-SPR-USER"};
inline constexpr std::array<std::string_view, 2> kResponseSpectrumTypes{"RES-SPC-AUTO",
                                                                        "RES-SPC-CROSS"};
inline constexpr std::string_view kShortTermType = "SHO-TRM-RESP";
inline constexpr std::string_view kWaveSpectrumPrefix = "WAV-SPC";
inline constexpr std::string_view kSpreadingPrefix = "WAV-SPR";
inline constexpr std::string_view kDesignSpectrumPrefix = "EQU-SPC";
inline constexpr std::string_view kDesignDampingPrefix = "EQU-DMP";

// MAC.NAM (8 characters) of one body's matrices, kept in its data set. A
// matrix coupling bodies i and j is kept in the common data set under the
// first three letters of the kind followed by the pair code of i and j,
// each right-aligned in two characters with a point between (as RSLBOD
// gives it): "ADD 1. 2".
inline constexpr std::array<std::string_view, 7> kMatrixKinds{
    "ADDMASS", "POTENTIA", "DAMPING", "VISCOUS", "BODYMASS", "RESTORIN", "ANCHORIN"};

// ---- definers: status always 0 ----

// Directory 1 of a new database: SUP, RIF, the 18 body tables, FUN, FWD,
// SNC, WST, DWC, DWF, EQD, DWD.
void RSINTB(int& status);
// With directory 1 of the database on dbuni current and its name
// dictionary set up: defines each of EQD and DWD that the dictionary does
// not know, then updates the directory (DSDIRU) and enters the new tables
// into the dictionary (DEDCID). status 0, or that of the failed update.
void RSADTB(int dbuni, int& status);
// The 18 body tables: BOD, LTC, LTD, MAC, MAD, SPP, RMP, TIC, TRC, TRD, 2TC,
// 2TD, WAC, WAD, FAC, FAD, SPD, SPC.
void RSDBTB(int& status);
// One table each.
void RSDSUP(int& status);
void RSDRIF(int& status);
void RSDBOD(int& status);
void RSDLTC(int& status);
void RSDLTD(int& status);
void RSDMAC(int& status);
void RSDMAD(int& status);
void RSDSPP(int& status);
void RSDRMP(int& status);
void RSDTIC(int& status);
void RSDTRC(int& status);
void RSDTRD(int& status);
void RSD2TC(int& status);
void RSD2TD(int& status);
void RSDWAC(int& status);
void RSDWAD(int& status);
void RSDFAC(int& status);
void RSDFAD(int& status);
void RSDSPD(int& status);
void RSDSPC(int& status);
void RSDFUN(int& status);
void RSDFWD(int& status);
void RSDSNC(int& status);
void RSDWST(int& status);
void RSDDWC(int& status);
void RSDDWF(int& status);
// EQD: one row per global direction (NAM, the direction's text, key; DMP
// and SPC, the names of its earthquake damping function and spectrum or
// "UNDEFINE"; SCL, the scale of the spectrum).
void RSDEQD(int& status);
// DWD: one row per deterministic wave direction (DIR, 36000 plus the
// nearest integer of 100 x degrees, key; ANG radians; DIS "LINEAR" or
// "PIECEWISE"; HGT and OCC dynamic arrays of at most 100 values: the wave
// heights, descending, and the number of waves of at most each height).
void RSDDWD(int& status);

// For tests: RSDBUN back to 0, RSWORK cleared.
void resetResultsSchemaForTest();

}  // namespace wr
