-- Demo approver: the login supervisor (PostgreSQL keeps role names in lower case; the approval
-- login connects with the typed name in lower case and reports it in upper case, SUPERVISOR), who
-- may print second copies (vorta_rh.funcionario). Its password is a deployment setting: the
-- environment variable PESAGEM_APROVADOR_SENHA, or the psql variable senha_aprovador. Without
-- one no role is made. The role only logs in; it holds no rights of its own.

\getenv senha_aprovador PESAGEM_APROVADOR_SENHA
\if :{?senha_aprovador}
SELECT length(:'senha_aprovador') > 0 AS tem_senha_aprovador \gset
\else
SELECT false AS tem_senha_aprovador \gset
\endif

\if :tem_senha_aprovador
SELECT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'supervisor') AS criar_aprovador \gset
\if :criar_aprovador
CREATE ROLE supervisor LOGIN;
\endif
ALTER ROLE supervisor PASSWORD :'senha_aprovador';
\endif
