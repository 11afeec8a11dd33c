// VowxKBXBatchObj: the batch page's partner in the message exchange, a member of the main
// window. The library runs the jobs; the page shows one row per job (its icon, colour space,
// name and state), the buttons and a context menu of the actions the library offers, and reports
// the user's selection and actions. The library sends the batch context unasked; the window makes
// it this object's comm id.
#pragma once

#include <wx/listctrl.h>
#include <wx/wx.h>

#include <memory>

#include "VoCommObject.h"

class VowxKBXBatchObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxKBXBatchObj, VoCommObject)

  VowxKBXBatchObj();
  ~VowxKBXBatchObj() override;

  // The page's controls, each null when the page lacks it; the object does not own them.
  void SetJobList(wxListCtrl* list) { jobList = list; }
  void SetJobButtons(wxButton* start, wxButton* stop, wxButton* remove);
  void SetProfileReportPDFButton(wxBitmapButton* button) { profileReportPDF = button; }
  void SetProfileReportXMLButton(wxBitmapButton* button) { profileReportXML = button; }
  void SetOpenProfileReportButton(wxBitmapButton* button) { openProfileReport = button; }
  void SetReprofileReportPDFButton(wxBitmapButton* button) { reprofileReportPDF = button; }
  void SetReprofileReportXMLButton(wxBitmapButton* button) { reprofileReportXML = button; }
  void SetOpenReprofileReportButton(wxBitmapButton* button) { openReprofileReport = button; }
  void SetPreviewProfileButton(wxBitmapButton* button) { previewProfile = button; }
  void SetShowProfileButton(wxBitmapButton* button) { showProfile = button; }
  void SetRevealProfileButton(wxBitmapButton* button) { revealProfile = button; }

  // Prepares the job list (icons, columns) and the buttons of the page built in the panel; the
  // context menu pops up only when popupEnabled is set.
  void InitPanel(wxWindow* panel, bool popupEnabled);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's buttons and the context menu's entries.
  void OnCommand(wxCommandEvent& event);
  // Right clicks wait for the idle step; selection changes go to the library at once.
  void OnListEvent(wxListEvent& event);
  // Pops up the context menu of a waiting right click.
  void OnIdle();
  // Fits the Space column to its content and gives the Name column the rest of the width.
  void FitColumns();

  wxWindow* GetPanel() const { return panel; }
  wxListCtrl* GetJobList() const { return jobList; }
  wxMenu* GetPopupMenu() const { return popupMenu.get(); }
  bool HasPendingRightClick() const { return pendingRightClick != nullptr; }

private:
  // Rebuilds the context menu from the library's action text and availability mask (unless the
  // menu is being shown).
  void BuildContextMenu(const VoString& actions, uint32_t availability);
  void DisableButtons();
  // The button of an action; null when the action has none or the page lacks it.
  wxButton* GetActionButton(int code) const;
  // The row whose item data is the job id; -1 when none.
  long FindJobRow(int32_t job) const;
  void SendAction(int code);

  wxWindow* panel = nullptr;
  wxListCtrl* jobList = nullptr;
  wxButton* start = nullptr;
  wxButton* stop = nullptr;
  wxButton* remove = nullptr;
  wxBitmapButton* profileReportPDF = nullptr;
  wxBitmapButton* profileReportXML = nullptr;
  wxBitmapButton* openProfileReport = nullptr;
  wxBitmapButton* reprofileReportPDF = nullptr;
  wxBitmapButton* reprofileReportXML = nullptr;
  wxBitmapButton* openReprofileReport = nullptr;
  wxBitmapButton* previewProfile = nullptr;
  wxBitmapButton* showProfile = nullptr;
  wxBitmapButton* revealProfile = nullptr;
  std::unique_ptr<wxMenu> popupMenu;
  std::unique_ptr<wxListEvent> pendingRightClick;
  bool popupEnabled = false;
  bool popupShown = false;
};
