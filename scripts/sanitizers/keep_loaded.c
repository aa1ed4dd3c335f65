/* Preloaded into the sanitizer runs on a real X server: libraries that the toolkit
 * opens at run time (its platform, theme and image plugins) stay loaded until the
 * process ends. The leak check runs after the toolkit has closed them; memory that
 * only a closed library still pointed to would otherwise be reported as leaked,
 * with no name to tell whose it is. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
