// Every message and enum of the server API, as `v1::Name`.
#pragma once

#include "user/v1/achievement.pb.h"
#include "user/v1/base_params.pb.h"
#include "user/v1/chapter.pb.h"
#include "user/v1/drama.pb.h"
#include "user/v1/error_reason.pb.h"
#include "user/v1/material.pb.h"
#include "user/v1/memory_tv.pb.h"
#include "user/v1/resource.pb.h"
#include "user/v1/reward.pb.h"
#include "user/v1/story.pb.h"
#include "user/v1/sys_config.pb.h"
#include "user/v1/titbit.pb.h"
#include "user/v1/user_service.pb.h"

namespace reelpath {

namespace v1 = ::user::v1;

}  // namespace reelpath
