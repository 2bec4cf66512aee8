#pragma once
// The screens' and popups' component classes by name, so view templates can create them; idempotent.
void RegisterUIComponents();
