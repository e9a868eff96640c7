/*
 * Each function turns an fb::Error from saving into a shown refusal and a false result; a null
 * dataset has nothing to save, so saveEdits returns true.
 */
#include "SaveEdits.h"

#include "Refusals.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"

bool saveEdits(Dataset* ds)
{
    if (!ds) return true;
    try {
        ds->checkBrowseMode();
        return true;
    } catch (const fb::Error& e) {
        Refusals::show(e, ds);
        return false;
    }
}

bool saveAllEdits(Session& session)
{
    try {
        session.saveAllEdits();
        return true;
    } catch (const fb::Error& e) {
        Refusals::show(e, nullptr);
        return false;
    }
}
