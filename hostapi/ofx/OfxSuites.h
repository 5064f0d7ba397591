#pragma once

// Every version-1 suite of the OpenFX interface in use here.
#include "hostapi/ofx/OfxImageEffectSuite.h"
#include "hostapi/ofx/OfxInteractSuite.h"
#include "hostapi/ofx/OfxMemorySuite.h"
#include "hostapi/ofx/OfxMessageSuite.h"
#include "hostapi/ofx/OfxMultiThreadSuite.h"
#include "hostapi/ofx/OfxParameterSuite.h"
#include "hostapi/ofx/OfxPropertySuite.h"
