// Precompiled wx headers: the costly part of every toolkit translation unit.
#pragma once
#include <wx/wx.h>
#include <wx/glcanvas.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/odcombo.h>
#include <wx/stdpaths.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/tglbtn.h>
#include <wx/srchctrl.h>
