// A busbar of variant CF of the chain.
#pragma once

#include "study/NodeInstance.h"

class CBusbarCFInstance : public CNodeInstance {
    DECLARE_SERIAL(CBusbarCFInstance)
};
