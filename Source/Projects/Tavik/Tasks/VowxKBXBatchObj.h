// VowxKBXBatchObj: the batch page's partner in the message exchange, a member of the main
// window. The library sends the batch context unasked; the window makes it this object's comm id.
#pragma once

#include <wx/listctrl.h>
#include <wx/wx.h>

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

  // Binds the page panel.
  void InitPanel(wxWindow* panel, bool popupEnabled);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's commands, list events, deferred work at idle time and the job list's column
  // widths; the batch page's work fills them.
  void OnCommand(wxCommandEvent& event);
  void OnListEvent(wxListEvent& event);
  void OnIdle();
  void FitColumns();

  wxWindow* GetPanel() const { return panel; }
  wxListCtrl* GetJobList() const { return jobList; }

private:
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
  bool popupEnabled = false;
};
