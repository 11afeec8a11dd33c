// VowxOptDeviceLinkObj: the device-link optimiser page's partner in the message exchange, a
// member of the main window. The user picks a device link, loads or measures data for it, looks
// at the patches the library compares with their reference and saves the optimised link; all of
// it is computed and kept by the library. Its comm id is the library's optimiser context once
// bound (4270).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class VowxCmpColorPatchesPane;

class VowxOptDeviceLinkObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxOptDeviceLinkObj, VoCommObject)

  VowxOptDeviceLinkObj();
  ~VowxOptDeviceLinkObj() override;

  // Builds the page into the panel and applies the stored view preferences; the main window's
  // optimiser page is page 2.
  void InitPage(wxWindow* page, int pageNumber);
  // Takes the context as comm id; the page's patch grid takes it too, so that the context's
  // messages reach the grid, and files dropped on the page go to the context from now on.
  void SetContext(VoCommId handle);
  void OnCommand(wxCommandEvent& event);
  void HandleMessage(const VoCommMessage& message) override;

  wxWindow* GetPanel() const { return panel; }

private:
  // The comparison patch grid 10075, or null.
  VowxCmpColorPatchesPane* GetPatchGrid() const;
  void InstallDropTargets();
  // Shows a view check box's state in the patch grid and stores it.
  void ApplyViewCheck(int id);
  void LoadDataFile();
  void Save();
  void SetInfoField(int field, const VoString& text);
  void SetPatches(const VoCommMessage& message);

  wxWindow* panel = nullptr;
  int page = 0;
};
