// The validators of the pages' value and name fields, attached once after the pages are built.
// Each field gets its own copy; a field the layout lacks is skipped. The ink-limit fields get
// their final validators when the library reports the active channels.
#include <wx/valtext.h>

#include "VowxControlAccess.h"
#include "VowxFloatingPointRangeValidator.h"
#include "VowxFormatLabValidator.h"
#include "VowxIntegerValidator.h"
#include "VowxRegExValidator.h"
#include "VowxTavik3Dlg.h"
#include "VowxTextByteLimit.h"
#include "VoTavikTexts.h"

namespace {

enum class Rule { Range20, Percent20, Range10, Range100, Range100OrEmpty, Range400, Tolerance, WholeNumber, LabTriple, FileName };

struct FieldRule {
  std::initializer_list<int> fields;
  Rule rule;
};

// In the order they are set.
const FieldRule kFieldRules[] = {
    {{10554}, Rule::FileName},
    {{10483}, Rule::Range20},
    {{10493}, Rule::WholeNumber},
    {{10499}, Rule::Range20},
    {{10504}, Rule::Range10},
    {{10520, 10523, 10526}, Rule::Range100},
    {{10535, 10538}, Rule::Range400},
    {{10541}, Rule::Range100},
    {{10610}, Rule::FileName},
    {{10580}, Rule::Range400},
    {{10584, 10587, 10590}, Rule::Range100},
    {{10595}, Rule::Tolerance},
    {{10349}, Rule::FileName},
    {{10256}, Rule::Range100},
    {{10260}, Rule::Range20},
    {{10265}, Rule::Range10},
    {{10296}, Rule::Range100},
    {{10307, 10310, 10313, 10316}, Rule::Range100},
    {{10323}, Rule::Range100OrEmpty},
    {{10328}, Rule::Range400},
    {{10334}, Rule::Range100},
    {{10434}, Rule::FileName},
    {{10393}, Rule::FileName},
    {{10385}, Rule::Percent20},
    {{10432}, Rule::Range100},
    {{2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308}, Rule::LabTriple},
};

// POSIX extended expressions, checked on every change and paste.
VowxRegExValidator Range(const char* expression, int more = VowxRegExValidator::NumberField) {
  VowxRegExValidator validator(true);
  validator.checkFlags = VowxRegExValidator::CheckText | VowxRegExValidator::CheckPaste | more;
  validator.SetExpression(expression);
  return validator;
}

void Attach(wxWindow* window, Rule rule) {
  VowxControlAccess field(window);
  if (!field.GetWindow()) return;
  switch (rule) {
  case Rule::Range20: field.SetValidator(Range("^\\-?([1]?[0-9]{0,1}|20)$")); return;
  // A field beside a slider takes no more than the slider does.
  case Rule::Percent20: field.SetValidator(Range("^([1]?[0-9]|20)$")); return;
  case Rule::Range10: field.SetValidator(Range("^\\-?([0]?[0-9]{0,1}|10)$")); return;
  case Rule::Range100: field.SetValidator(Range("^([0-9]{1,2}|100)$")); return;
  case Rule::Range100OrEmpty: field.SetValidator(Range("^([0-9]{1,2}|100)$|^$", 0)); return;
  case Rule::Range400: field.SetValidator(Range("^([1-3]?[0-9]?[0-9]|400)$")); return;
  case Rule::Tolerance: {
    VowxFloatingPointRangeValidator validator(0, 5, 1);
    validator.checkFlags = VowxRegExValidator::CheckText | VowxRegExValidator::CheckPaste |
                           VowxRegExValidator::CheckRange | VowxRegExValidator::NumberField;
    field.SetValidator(validator);
    return;
  }
  case Rule::WholeNumber: field.SetValidator(VowxIntegerValidator(false)); return;
  case Rule::LabTriple: field.SetValidator(VowxFormatLabValidator()); return;
  case Rule::FileName: {
    wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes(kFileNameRefused);
    field.SetValidator(validator);
    if (auto* text = dynamic_cast<wxTextCtrl*>(field.GetWindow())) {
      text->SetMaxLength(kFileNameMaxLength);
      VowxTextByteLimit::Attach(text, kFileNameMaxBytes);
    }
    return;
  }
  }
}

}  // namespace

void VowxTavik3Dlg::AttachValidators() {
  for (const FieldRule& rule : kFieldRules)
    for (int id : rule.fields) Attach(FindForSetup(id), rule.rule);
}
