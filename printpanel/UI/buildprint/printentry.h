#pragma once
// Where the storage screens' "print this file" lands: the printing page opens
// on it unless a job runs, and the storage screens learn whether one runs.
// Start-up calls this once, after the application object exists.
void wireStoragePrintRequests();
