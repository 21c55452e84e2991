// graphics/drivers/postscript/ps_prolog.cpp: the header comments and the
// prolog of every file: the procedures the page bodies call, in a colour and
// a monochrome variant.
#include "graphics/drivers/postscript/ps_state.h"

#include <array>
#include <string_view>

namespace wr::ps {

namespace {

// The prolog's lines by number (1 to 136, colour variant). The lines with a
// variable part (3 to 5, 11, 12, 38, 93) hold the fixed text before it; the
// monochrome variant replaces lines 61, 102 to 117, 119, 122 to 127, 131 and
// 132 (below).
constexpr std::array<std::string_view, 137> kLine{
    "",
    "%!PS-Adobe-2.0 EPSF-1.2",
    "%%Title: VIMB-F PostScript file",
    "%%Creator: ",
    "%%CreationDate: ",
    "%%For: ",
    "%%Pages: (atend)",
    "%%BoundingBox: (atend)",
    "%%EndComments",
    "save/Vm$Ps exch def/Vm$Sta{Vm$Dict begin}def",
    "/Vm$Dict 52 dict def Vm$Dict begin/Vm$End{end}def",
    "/PgSta{/vmag save def ",
    "0.24 dup scale}def/PgEnd{vmag restore showpage}def",
    "/ISO-Latin-1 [ 32 {/.notdef} repeat",
    "/space /exclam /quotedbl /numbersign /dollar /percent /ampersand",
    "/quoteright /parenleft /parenright /asterisk /plus /comma /minus",
    "/period /slash /zero /one /two /three /four /five /six /seven /eight",
    "/nine /colon /semicolon /less /equal /greater /question /at /A /B /C /D",
    "/E /F /G /H /I /J /K /L /M /N /O /P /Q /R /S /T /U /V /W /X /Y /Z",
    "/bracketleft /backslash /bracketright /asciicircum /underscore",
    "/quoteleft /a /b /c /d /e /f /g /h /i /j /k /l /m /n /o /p /q  /r /s /t",
    "/u /v /w /x /y /z /braceleft /bar /braceright /asciitilde /.notdef",
    "/dotlessi /dieresis /ring /grave /acute /circumflex /tilde /macron",
    "/breve /dotaccent /cedilla 21 {/.notdef} repeat",
    "/space /exclamdown /cent /sterling /currency /yen /brokenbar /section",
    "/dieresis /copyright /ordfeminine /guillemotleft /logicalnot /hyphen",
    "/registered /macron /degree /plusminus /twosuperior /threesuperior",
    "/acute /mu /paragraph /bullet /cedilla /onesuperior /ordmasculine",
    "/guillemotright /onequarter /onehalf /threequarters /questiondown",
    "/Agrave /Aacute /Acircumflex /Atilde /Adieresis /Aring /AE /Ccedilla",
    "/Egrave /Eacute /Ecircumflex /Edieresis /Igrave /Iacute /Icircumflex",
    "/Idieresis /Eth /Ntilde /Ograve /Oacute /Ocircumflex /Otilde /Odieresis",
    "/multiply /Oslash /Ugrave /Uacute /Ucircumflex /Udieresis /Yacute /Thorn",
    "/germandbls /agrave /aacute /acircumflex /atilde /adieresis /aring /ae",
    "/ccedilla /egrave /eacute /ecircumflex /edieresis /igrave /iacute",
    "/icircumflex /idieresis /eth /ntilde /ograve /oacute /ocircumflex /otilde",
    "/odieresis /divide /oslash /ugrave /uacute /ucircumflex /udieresis /yacute",
    "/thorn /ydieresis ] def",
    "/Fdict 20 dict def/FdB{Fdict begin}def Fdict/Gfont 20 array put",
    "/Sfont{FdB Gfont exch get findfont exch makefont setfont end}def",
    "/Cfont{FdB/fnum exch def/nnam exch def/bfd exch findfont",
    "def/nfd bfd maxlength dict def bfd{exch dup/FID ne{dup/Encoding",
    "eq{exch dup length array copy nfd 3 1 roll put}{exch nfd 3 1 roll put}",
    "ifelse}{pop pop}ifelse}forall nfd/FontName nnam put Gfont fnum nnam put",
    "nfd/Encoding ISO-Latin-1 put nnam nfd definefont pop end}def",
    "/MfO{FdB Gfont exch get findfont/bfd exch def/fnum exch def/nnam exch def",
    "Gfont fnum nnam put/dlen bfd maxlength 1 add def bfd dup/UniqueID known",
    "{/UniqueID get 1 add}{pop/dlen dlen 1 add def 1}ifelse/uniqid exch def",
    "/nfd dlen dict def bfd{exch dup/FID ne{exch nfd 3 1 roll put}{pop pop}",
    "ifelse}forall nfd/FontName nnam put nfd/PaintType 2 put nfd",
    "/StrokeWidth 50 put nfd/UniqueID uniqid put nnam nfd definefont pop end}def",
    "/NxtP{currentpoint /ynxt exch def /xnxt exch def grestore}def",
    "/GtX{moveto gsave rotate show NxtP}def",
    "/GaX{moveto gsave rotate 0 exch ashow NxtP}def",
    "/Gtx2{gsave rotate xnxt ynxt moveto rotate show NxtP}def",
    "/Gax2{gsave rotate xnxt ynxt moveto rotate 0 exch ashow NxtP}def",
    "/GtxJ{moveto /XjF exch def gsave rotate dup stringwidth pop XjF mul",
    "neg 0 rmoveto show grestore}def",
    "/GaxJ{moveto /XjF exch def /XoF exch def gsave rotate dup stringwidth",
    "pop XoF add XjF mul neg 0 rmoveto 0 exch ashow grestore}def",
    "/SlW{setlinewidth}def/SlC{setlinecap}def/SmL{setmiterlimit}def",
    "/RGB{setrgbcolor}def",
    "/SlJ{setlinejoin}def/Lt1{[] 0 setdash}def",
    "/Ldef{/siz exch def/wid currentlinewidth def",
    "dup 3 eq{[wid dup siz exch sub]}{dup 4 eq{[siz]}",
    "{dup 5 eq{[siz dup wid sub 0.5 mul dup wid exch]}",
    "{dup 7 eq{[siz dup wid 2 mul sub 3 div dup wid exch 2 copy]}",
    "{dup 8 eq{[siz 0.5 mul dup dup 0.5 mul exch dup 1.5 mul]}",
    "{[siz 1.5 mul siz 0.5 mul]}",
    "ifelse}ifelse}ifelse}ifelse}ifelse 0 setdash pop}def",
    "/VmS{newpath moveto}def",
    "/VmV{{rlineto}repeat 1 eq{stroke}if}def",
    "/VmP{{rlineto}repeat 1 eq{closepath eofill}if}def",
    "/VmR{rmoveto{rlineto}repeat 1 eq{stroke}if}def",
    "/Vm2{{rmoveto 0 0 rlineto}repeat stroke}def",
    "/VmE{stroke}def",
    "/GcA{1 eq{newpath}if 0 eq{arc}{arcn}ifelse}def",
    "/Mark{gsave [] 0 setdash",
    "translate 2 div dup scale 0.2 SlW newpath",
    " dup 0 eq{1 SlC 2.0 SlW 0 0 moveto 0 0 rlineto}",
    "{dup 1 eq{ 0 2 moveto 2 -2 -2 -2 2{lineto}repeat closepath}",
    "{dup 2 eq{ 0 -2 moveto -2 2 2 2 2{lineto}repeat closepath}",
    "{dup 3 eq{ 0 -2 0 2 -2 0 2 0 2{moveto lineto}repeat}",
    "{dup 4 eq{-2 -2 2 2 -2 2 2 -2 2{moveto lineto}repeat}",
    "{dup 5 eq{-2 -2 moveto -2 2 2 2 2 -2 3{lineto}repeat closepath}",
    "{dup 6 eq{-2 0 moveto 0 2 2 0 0 -2 3{lineto}repeat closepath}",
    "{dup 7 eq{-1 -2 moveto -2 -1 -2 1 -1 2 1 2 2 1 2 -1 1 -2 7",
    "{lineto}repeat closepath}",
    "{0 -2 0 2 -2 0 2 0 -2 -2 2 2 -2 2 2 -2 4{moveto lineto}repeat}",
    "ifelse}ifelse}ifelse}ifelse}ifelse}ifelse}ifelse}ifelse pop",
    "stroke grestore}def",
    "/Pdict 32 dict def/PdB{Pdict begin}def",
    "/ClP{closepath gsave eoclip PdB}def Pdict begin",
    "/PxR 300 ",
    "/Ppat [<77afddaf77ffddff><0777777707fffdff><efd7bb6dbbd7effe>",
    "<70afdfaf70777777><f7f7c1dd1cddc1f7><e3ddbe7f7f7fbedd><e7dbbd7ee7dbbd7e>",
    "<77bbddeeeeddbb77><e0eeeeee0eeeeeee><007f7f7f00f7f7f7><eef5fbf7efdfbf5f>",
    "<77afdfeff7fbfdfa><8850225088002200><f8888888f8000200><1028449244281001>",
    "<8f5020508f888888><08083e22e3223e08><1c22418080804122><1824428118244281>",
    "<8844221111224488><1f111111f1111111><ff808080ff080808><110a0408102040a0>",
    "<8850201008040205><0000000000000000><ffffffffffffffff>] def",
    "/PmX [8 0 0 1 0 0] def/UmX/ImX/SmX 3{matrix def}repeat",
    "/Urp [15{1024 string}repeat]def/Upl 5 array def",
    "/rpat/gpat/bpat 3{1024 string def}repeat",
    "/GiM{true 3 colorimage}def",
    "/ncr/ncg/ncb 3{1 def}repeat/lsr/lsg/lsb 3{0 def}repeat",
    "/UnP{/org exch def/ind 0 def/iin 0 def nx{bpat ind gpat ind rpat ind",
    "ncr 1 eq{org iin get/iin iin 1 add def dup 128 gt",
    "{127 and/ncr exch def}{1 bitshift dup 128 gt{1 add}if/lsr exch def}",
    "ifelse}{/ncr ncr 1 sub def}ifelse lsr put",
    "ncg 1 eq{org iin get/iin iin 1 add def dup 128 gt",
    "{127 and/ncg exch def}{1 bitshift dup 128 gt{1 add}if/lsg exch def}",
    "ifelse}{/ncg ncg 1 sub def}ifelse lsg put",
    "ncb 1 eq{org iin get/iin iin 1 add def dup 128 gt",
    "{127 and/ncb exch def}{1 bitshift dup 128 gt{1 add}if/lsb exch def}",
    "ifelse}{/ncb ncb 1 sub def}ifelse lsb put",
    "/ind ind 1 add def}repeat}def end",
    "/Fpdf{/ny exch def/ind exch def/idg exch def/idr exch def",
    "PmX 3 ny put translate 8 PxR mul ny PxR mul scale{8 ny 1 PmX",
    "Ppat idr get Ppat idg get",
    "Ppat ind get GiM 1 0 translate}repeat end grestore}def",
    "/Fudf{/ny exch def/nx exch def/ind exch def UmX 0 nx put UmX 3 ny neg put",
    "translate nx PxR mul ny PxR mul scale/LeN Upl ind get def",
    "/PbT 10/PgT 5/PrT 0 3{ind add Urp exch get 0 LeN getinterval def}repeat",
    "{nx ny 8 UmX PrT PgT PbT GiM 1 0 translate}repeat end grestore}def",
    "/UdP{PdB/nx exch def UnP/ind exch def 10 bpat 5 gpat 0 rpat",
    "3{0 nx getinterval exch ind add Urp exch get cvs pop}repeat",
    "Upl ind nx put end}def",
    "/PxS{/PwS save def PdB}def/PxE{end PwS restore}def",
    "/PsS{PxS SmX currentmatrix pop}def",
    "/PxW{/nx exch def UnP translate ImX 0 nx put",
    "nx PxR mul PxR scale nx 1 8 ImX rpat gpat bpat GiM SmX setmatrix}def",
    "/PhP{UnP nx 1 8 ImX rpat gpat bpat GiM 0 -1 translate}def",
    "/PhS{PxS/nx exch def translate scale ImX 0 nx put}def",
    "end",
    "Vm$Sta",
    "%%EndProlog",
};

// Gv takes one grey where RGB takes three values, and a file defines only one of the two, so the
// page body has to choose its operator by the same colour flag.
constexpr std::string_view kGreyLine61 = "/Gv{setgray}def";
// One sample per dot replaces three, so five pattern strings do instead of fifteen and GiM is a
// plain image. UnP walks through the coded string itself, and a run byte stores the last value
// that many further times, as the monochrome branch of codeRow counts it. The "end" after UnP
// closes Pdict, as it does in the colour lines. Fpdf takes one pattern number here, not three.
constexpr std::array<std::string_view, 6> kGrey102to117{
    "/Urp [5{1024 string}repeat]def/Upl 5 array def/rpat 1024 string def",
    "/GiM{image}def",
    "/UnP{/ind 0 def{dup 128 gt{127 and{rpat ind lst put/ind ind 1 add def}",
    "repeat}{1 bitshift dup 128 gt{1 add}if/lst exch def rpat ind lst put",
    "/ind ind 1 add def}ifelse}forall}def end",
    "/Fpdf{/ny exch def/ind exch def",
};
// The rest of Fudf and the whole of UdP with one string per pattern. UdP unpacks the cells into
// rpat, copies them to the slot's string in Urp and notes their number in Upl; Fudf later takes
// just that many cells from the slot.
constexpr std::array<std::string_view, 4> kGrey122to127{
    "translate nx PxR mul ny PxR mul scale/PrT Urp ind get 0 Upl ind get",
    "getinterval def{nx ny 8 UmX PrT GiM 1 0 translate}repeat end grestore}def",
    "/UdP{PdB/nx exch def UnP/ind exch def",
    "rpat 0 nx getinterval Urp ind get cvs pop Upl ind nx put end}def",
};
// The ends of PxW and PhP, handing the image one row string instead of three.
constexpr std::array<std::string_view, 2> kGrey131to132{
    "nx PxR mul PxR scale nx 1 8 ImX rpat GiM SmX setmatrix}def",
    "/PhP{UnP nx 1 8 ImX rpat GiM 0 -1 translate}def",
};

}  // namespace

namespace {

// The text goes through put(), so a '^' in a prolog line would break the line at that place.
void line(std::string_view text) {
  put(text);
  lineEnd();
}

// Both ends are included. The table's entry 0 is an empty filler, so that an index is the line's
// number.
void lines(int first, int last) {
  for (int n = first; n <= last; ++n) line(kLine[static_cast<std::size_t>(n)]);
}

// A header comment with one of the kernel's header texts ("?" when empty).
void headerLine(int n, int kind) {
  // The text comes back with its length and is written by that length, not up to a closing zero.
  std::array<char, 64> text{};
  int length = 0;
  G1HDTX(kind, text, length);
  put(kLine[static_cast<std::size_t>(n)]);
  if (length <= 0) putRaw('?');
  // Written raw because a '^' in the text has to stay a character; put() would turn it into a line
  // break and the rest would no longer be part of the comment.
  for (int i = 0; i < length; ++i) putRaw(text[static_cast<std::size_t>(i)]);
  lineEnd();
}

}  // namespace

// Needs the margins, page width, dot size, colour flag and showpage flag already set, as they
// become fixed text here. It has to come before the first page, whose body calls these procedures.
void writeProlog() {
  const State& s = state();
  lines(1, 2);
  headerLine(3, 1);
  headerLine(4, 5);
  headerLine(5, 2);
  lines(6, 10);
  // PgSta saves the state and moves the origin to the margin corner on every page; PgEnd restores
  // it, so the moves do not add up.
  put(kLine[11]);
  putInt(s.mx);
  if (s.landscape) {
    // The origin goes to the upper left, and the turn makes x run down the sheet and y to the
    // right. With the default margins and paper code 0 this is "20 816 translate", since 791 + 25
    // = 816. The bounding box in the trailer relies on the same mapping.
    putInt(s.pw + s.my);
    put("translate -90 rotate");
  } else {
    putInt(s.my);
    put("translate");
  }
  lineEnd();
  put("0.24 dup scale}def/PgEnd{vmag restore");
  // Without it PgEnd only restores the state, and the file does not put out the page itself.
  if (!s.noShowpage) put(" showpage");
  line("}def");
  lines(13, 60);
  // The colour operator is the one line that differs before the pattern and image procedures.
  line(s.colour ? kLine[61] : kGreyLine61);
  lines(62, 92);
  put(kLine[93]);
  // Gives back the dots per inch from pxf, rounded because the double division may fall just
  // short: pxf = 2 writes "300 150 div", so PxR is 2 as well. The tile counts in fillArea come
  // from pxf while the prolog draws with PxR, so the two have to agree.
  putInt(static_cast<long long>(300 / s.pxf + 0.5));
  line("div def");
  // The 26 one-bit patterns and the image matrices serve both variants.
  lines(94, 101);
  // The table holds the colour variant, so its remaining lines go out as they are.
  if (s.colour) {
    lines(102, 136);
    return;
  }
  // From here shared and replaced lines alternate, and their order must be kept: several
  // procedures begin in one group and end in the next.
  for (std::string_view t : kGrey102to117) line(t);
  line(kLine[118]);
  lines(120, 121);
  for (std::string_view t : kGrey122to127) line(t);
  // The save and restore pairs of the images and the head of PxW, whose end follows in the next
  // group.
  lines(128, 130);
  for (std::string_view t : kGrey131to132) line(t);
  lines(133, 136);
}

}  // namespace wr::ps
