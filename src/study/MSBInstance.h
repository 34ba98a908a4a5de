// A main switchboard of the chain.
#pragma once

#include "study/NodeInstance.h"

class CMSBInstance : public CNodeInstance {
    DECLARE_SERIAL(CMSBInstance)
};
