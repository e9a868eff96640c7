#pragma once

class Dataset;
class Session;

// A list change is a save point: before a dataset's list is replaced, reopened or closed,
// what is being edited in it (and in the details that follow it) is saved. When the database
// refuses, its reason is shown and false returned: the caller leaves the list as it is and the
// user stays on the edit.
bool saveEdits(Dataset* ds);
// The same for every dataset of the session (quitting).
bool saveAllEdits(Session& session);
