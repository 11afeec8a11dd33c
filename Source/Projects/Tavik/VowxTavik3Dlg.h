// VowxTavik3Dlg: the program's main window.
#pragma once

#include "VowxFrame.h"

class wxPanel;

class VowxTavik3Dlg : public VowxFrame {
public:
  VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build);

  // Builds the window's contents.
  void CreateContents();

  const char* ClassName() const override { return "VowxTavik3Dlg"; }
  VoCastBase* Cast(const char* className) override;

private:
  wxPanel* pageArea = nullptr;
};
