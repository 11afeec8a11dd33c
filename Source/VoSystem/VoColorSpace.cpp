/*
 * Sorts colour-space signatures into classes, gives signatures and black-point modes their display
 * names, and checks whether a typed text can be a signature. The functions keep no state; classes
 * and names come from switches on the packed integer, with byte tests for the families a switch
 * cannot list.
 */
#include "VoColorSpace.h"

namespace {

// Takes exactly four characters and the closing NUL, so a literal of another length does not
// compile; constexpr lets the result be a case label.
constexpr uint32_t S(const char (&t)[5]) { return VoSignature(t[0], t[1], t[2], t[3]); }

bool HasPrefix(uint32_t signature, char a, char b) { return (signature >> 16) == ((uint32_t(uint8_t(a)) << 8) | uint8_t(b)); }

}  // namespace

// Matching is case-sensitive: 'dens' is a CIE space, 'DENS' belongs to the other class. A class
// signature passed in returns itself.
uint32_t GetColorSpaceClass(uint32_t signature) {
  switch (signature) {
    case S("XYZ "): case S("Lab "): case S("Luv "): case S("Yxy "): case S("LabX"): case S("Lcs "):
    case S("Lcsh"): case S("LCh "): case S("LChu"): case S("JCh "): case S("Jab "): case S("XYZN"):
    case S("Yuv "): case S("emis"): case S("kelv"): case S("refl"): case S("tran"): case S("dens"):
    case S("CIE "):
      return kColorClassCIE;
    case S("RGB "): case S("GRAY"): case S("HSV "): case S("HLS "): case S("CMY "): case S("CMYK"):
    case S("DCS "):
      return kColorClassDevice;
    case S("DENS"): case S("OTHR"):
      return kColorClassOther;
    default:
      break;
  }
  // '1CLR' to '9CLR' and 'ACLR' to 'FCLR': multi-ink device spaces.
  if ((signature & 0x00FFFFFFu) == (S("xCLR") & 0x00FFFFFFu)) {
    // The lower three bytes already match, so the first alone decides: '4CLR' is a device space,
    // '0CLR' ends up unknown.
    char count = char(signature >> 24);
    if ((count >= '1' && count <= '9') || (count >= 'A' && count <= 'F')) return kColorClassDevice;
  }
  if (HasPrefix(signature, 'm', 'c')) return kColorClassDevice;
  if (HasPrefix(signature, 'n', 'm')) return kColorClassNormalised;
  return 0;
}

bool IsKnownColorSpace(uint32_t signature) { return GetColorSpaceClass(signature) != 0; }

bool IsSignatureText(const VoString& text) {
  if (text.GetLength() != 4) return false;
  const char* bytes = text.GetCString();
  bool padding = false;
  for (int i = 0; i < 4; ++i) {
    const char c = bytes[i];
    if (c == ' ') {
      padding = true;
      continue;
    }
    // A character after a blank fails, so "a b " is refused. Bytes above 127 fail whether char is
    // signed or not.
    if (c < '!' || c > '~' || padding) return false;
  }
  // Four blanks name nothing.
  return bytes[0] != ' ';
}

VoString GetColorSpaceName(uint32_t signature) {
  switch (signature) {
    case 0: return "NoSpace";
    case S("CIE "): return "CIESpace";
    case S("DCS "): return "DevSpace";
    case S("DENS"): return "CMYK-Density";
    case S("LChu"): return "LCh-uv";
    case S("OTHR"): return "OtherSpace";
    case S("XYZN"): return "XYZ-Norm";
    case S("Yuv "): return "Yu'v'";
    case S("dens"): return "Density";
    case S("emis"): return "Emission";
    case S("kelv"): return "Kelvin";
    // Only the bare class value matches here; a longer 'nm' signature is spelled out below.
    case kColorClassNormalised: return "NormSpace";
    case S("refl"): return "Remission";
    case S("tran"): return "Transmission";
    default: break;
  }
  // Blanks and unprintable bytes are dropped, so 'Lab ' gives "Lab"; four blanks leave nothing and
  // give "None".
  char name[5];
  int n = 0;
  for (int shift = 24; shift >= 0; shift -= 8) {
    char c = char(signature >> shift);
    if (c >= '!' && c <= '~') name[n++] = c;
  }
  name[n] = '\0';
  return n ? VoString(name) : VoString("None");
}

// GetBalancedValue appends this name to a blank-separated list, so each name is a single word.
VoString GetBlackPointModeName(int mode) {
  switch (mode) {
    case 1: return "Lock";
    case 2: return "BalanceCMY";
    case 3: return "AutoCMY";
    case 4: return "EqualCMY";
    case 5: return "Profile";
    case 6: return "AdobeBPC";
    case 7: return "AutoProfile";
    default: return "Auto";
  }
}
