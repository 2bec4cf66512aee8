#pragma once
// Registers the stage play components (and the toolkit components the play layouts use, when nobody has
// yet) by class name, so view templates can create them. Idempotent.
void RegisterPlayComponents();
