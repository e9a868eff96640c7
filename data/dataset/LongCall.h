#pragma once

// True while a dataset's cursor is being opened through the long-call runner (see Dataset):
// the attachment is busy on another thread, and work that can wait leaves it alone meanwhile.
bool longCallRunning();
