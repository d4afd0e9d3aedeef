#pragma once
// Connects the series forms' buttons to the shared dialogs: print, history files, composite load.
namespace series {
struct SeriesPrintData;
}
struct TPrintPara;

// Writes the series part of a print record from what a series form shows.
void FillPrintPara(const series::SeriesPrintData& data, TPrintPara& para);
// Sets the print, save, history-restore and composite-load hooks of every series form (called once
// at start-up, after the history files are installed).
void InstallSeriesServices();
