// A distribution board of the chain.
#pragma once

#include "study/NodeInstance.h"

class CDBInstance : public CNodeInstance {
    DECLARE_SERIAL(CDBInstance)
};
